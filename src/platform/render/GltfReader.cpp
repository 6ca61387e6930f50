/*
 * Turns a binary glTF file into a Model, mirrored in x to suit the game's axes. Read loads the
 * bytes, ReadBinary has tinygltf parse them, with DecodeImage called back for each picture, and
 * Convert then copies meshes, materials, nodes and animations in that order, because later steps
 * check indices against what earlier ones filled. Each step returns false with a reason in
 * `error`. The lists are appended to, so `out` should start empty, and a failed read can leave it
 * partly filled.
 */
#include "GltfReader.h"

#include "Model.h"

// stb_image's code is built once, in TextureCache.cpp; tinygltf writes no files here.
#define TINYGLTF_IMPLEMENTATION
#define TINYGLTF_NO_STB_IMAGE_IMPLEMENTATION
#define TINYGLTF_NO_STB_IMAGE_WRITE
#define TINYGLTF_NO_EXTERNAL_IMAGE
#include <tiny_gltf.h>

#include <algorithm>
#include <exception>
#include <fstream>
#include <iterator>
#include <limits>

namespace {
namespace tg = tinygltf;

// The elements of accessor `index` as floats, `width` to an element. False with a
// reason when the accessor is not of that shape or runs past its buffer.
bool ReadFloats(const tg::Model& m, int index, int type, int width, std::vector<float>& out, std::string& error) {
    // The comma form used throughout sets `error` and then returns false. A missing attribute
    // arrives here as -1 and is refused too.
    if (index < 0 || size_t(index) >= m.accessors.size()) return error = "an accessor index is out of range", false;
    const tg::Accessor& a = m.accessors[size_t(index)];
    // Only stored floats are read: integer-packed data, such as 16-bit texture coordinates, and
    // sparse accessors are refused.
    if (a.type != type || a.componentType != TINYGLTF_COMPONENT_TYPE_FLOAT || a.sparse.isSparse) {
        return error = "accessor " + std::to_string(index) + " is not plain float data of the expected shape", false;
    }
    if (a.bufferView < 0 || size_t(a.bufferView) >= m.bufferViews.size())
        return error = "accessor " + std::to_string(index) + " has no buffer view", false;
    const tg::BufferView& v = m.bufferViews[size_t(a.bufferView)];
    if (v.buffer < 0 || size_t(v.buffer) >= m.buffers.size()) return error = "a buffer view has no buffer", false;
    const auto& data = m.buffers[size_t(v.buffer)].data;
    // A stride of 0 means tightly packed. A VEC3 takes 12 bytes; interleaved with a normal and a
    // UV its stride would be 32.
    const size_t element = sizeof(float) * size_t(width), stride = v.byteStride ? v.byteStride : element;
    const size_t start = v.byteOffset + a.byteOffset;
    // The last element needs only its own bytes, not a full stride: 3 elements of 12 bytes at
    // stride 32 need 2 * 32 + 12 = 76. The count is tested first because count - 1 would wrap
    // around at 0.
    if (a.count > 0 && (stride < element || start + stride * (a.count - 1) + element > data.size() ||
                        a.byteOffset + stride * (a.count - 1) + element > v.byteLength)) {
        return error = "accessor " + std::to_string(index) + " runs past the end of its buffer", false;
    }
    out.resize(a.count * size_t(width));
    // Copies bytes instead of reading through a float pointer, since nothing here makes the
    // offsets multiples of 4.
    for (size_t i = 0; i < a.count; ++i) std::memcpy(&out[i * size_t(width)], &data[start + i * stride], element);
    return true;
}

// Widens 8, 16 and 32-bit indices to uint32_t. A primitive without indices uses its vertices in
// order, so it gets 0, 1, 2 and so on.
bool ReadIndices(const tg::Model& m, int index, size_t vertexCount, std::vector<uint32_t>& out, std::string& error) {
    if (index < 0) {
        out.resize(vertexCount);
        for (size_t i = 0; i < vertexCount; ++i) out[i] = uint32_t(i);
        return true;
    }
    if (size_t(index) >= m.accessors.size()) return error = "an index accessor is out of range", false;
    const tg::Accessor& a = m.accessors[size_t(index)];
    const int size = tg::GetComponentSizeInBytes(uint32_t(a.componentType));
    const bool integer = a.componentType == TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE ||
                         a.componentType == TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT ||
                         a.componentType == TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT;
    if (a.type != TINYGLTF_TYPE_SCALAR || !integer || a.bufferView < 0 || size_t(a.bufferView) >= m.bufferViews.size())
        return error = "indices are not unsigned integers in a buffer", false;
    const tg::BufferView& v = m.bufferViews[size_t(a.bufferView)];
    if (v.buffer < 0 || size_t(v.buffer) >= m.buffers.size()) return error = "a buffer view has no buffer", false;
    const auto& data = m.buffers[size_t(v.buffer)].data;
    const size_t start = v.byteOffset + a.byteOffset, stride = v.byteStride ? v.byteStride : size_t(size);
    if (a.count > 0 && start + stride * (a.count - 1) + size_t(size) > data.size())
        return error = "indices run past the end of their buffer", false;
    out.resize(a.count);
    for (size_t i = 0; i < a.count; ++i) {
        const unsigned char* p = &data[start + i * stride];
        // Puts the bytes together lowest first, as glTF stores them, whatever the machine's byte
        // order or the alignment: 0x34, 0x12 gives 0x1234.
        uint32_t value = size == 1   ? p[0]
                         : size == 2 ? uint32_t(p[0] | p[1] << 8)
                                     : uint32_t(p[0] | p[1] << 8 | p[2] << 16 | uint32_t(p[3]) << 24);
        // Checked for each index, so later code can look up `out.vertices` with it directly.
        if (value >= vertexCount) return error = "an index points past the primitive's vertices", false;
        out[i] = value;
    }
    if (out.size() % 3) return error = "a primitive's index count is not a whole number of triangles", false;
    return true;
}

bool ReadPrimitive(const tg::Model& m, const tg::Primitive& p, Model::Primitive& out, std::string& error) {
    // tinygltf leaves the mode at -1 when the file gives none, and glTF's default is triangles.
    if (p.mode != TINYGLTF_MODE_TRIANGLES && p.mode != -1) return error = "a primitive is not made of triangles", false;
    // Gives -1 for an absent attribute. Positions are required, so that -1 goes on to fail in
    // ReadFloats; normals and texture coordinates are tested for it first.
    const auto attribute = [&](const char* name) {
        auto it = p.attributes.find(name);
        return it == p.attributes.end() ? -1 : it->second;
    };
    std::vector<float> positions, normals, uvs;
    if (!ReadFloats(m, attribute("POSITION"), TINYGLTF_TYPE_VEC3, 3, positions, error)) {
        error = "a primitive's POSITION: " + error;
        return false;
    }
    const size_t count = positions.size() / 3;
    if (attribute("NORMAL") >= 0 && !ReadFloats(m, attribute("NORMAL"), TINYGLTF_TYPE_VEC3, 3, normals, error))
        return false;
    if (attribute("TEXCOORD_0") >= 0 && !ReadFloats(m, attribute("TEXCOORD_0"), TINYGLTF_TYPE_VEC2, 2, uvs, error))
        return false;
    // Vertices are built by one shared index, so each attribute present needs exactly `count`
    // entries.
    if ((!normals.empty() && normals.size() != count * 3) || (!uvs.empty() && uvs.size() != count * 2))
        return error = "a primitive's attributes differ in length", false;
    // glTF's x points left of the game's: mirror it, which also turns each triangle over.
    out.vertices.resize(count);
    for (size_t i = 0; i < count; ++i) {
        MeshVertex& v = out.vertices[i];
        v.position = {-positions[i * 3], positions[i * 3 + 1], positions[i * 3 + 2]};
        // Without normals the surface is lit as if it faced straight up; without texture
        // coordinates each vertex samples the corner (0, 0).
        v.normal =
            normals.empty() ? glm::vec3(0, 1, 0) : glm::vec3(-normals[i * 3], normals[i * 3 + 1], normals[i * 3 + 2]);
        v.uv = uvs.empty() ? glm::vec2(0.0f) : glm::vec2(uvs[i * 2], uvs[i * 2 + 1]);
    }
    if (!ReadIndices(m, p.indices, count, out.indices, error)) return false;
    // Swapping two corners restores the winding that mirroring reversed: (0, 1, 2) becomes (0, 2,
    // 1). Without it front faces would count as back faces.
    for (size_t i = 0; i + 2 < out.indices.size(); i += 3) std::swap(out.indices[i + 1], out.indices[i + 2]);
    out.material = p.material;
    // Compared with the source's list because `out.materials` is filled only after the meshes. A
    // negative index passes and means no material.
    if (out.material >= int(m.materials.size()))
        return error = "a primitive names a material that does not exist", false;
    return true;
}

bool ReadMeshes(const tg::Model& m, Model& out, std::string& error) {
    for (const tg::Mesh& mesh : m.meshes) {
        Model::Mesh& o = out.meshes.emplace_back();
        o.name = mesh.name;
        // Starts inside out, so the first vertex sets both corners. If no vertex comes, lo stays
        // above hi and the test after the loop leaves the mesh's own default bounds.
        glm::vec3 lo(std::numeric_limits<float>::max()), hi(-std::numeric_limits<float>::max());
        for (const tg::Primitive& p : mesh.primitives) {
            if (!ReadPrimitive(m, p, o.primitives.emplace_back(), error)) {
                error = "mesh \"" + mesh.name + "\": " + error;
                return false;
            }
            for (const MeshVertex& v : o.primitives.back().vertices) {
                lo = glm::min(lo, v.position);
                hi = glm::max(hi, v.position);
            }
        }
        if (lo.x <= hi.x) o.boundsMin = lo, o.boundsMax = hi;
    }
    return true;
}

// Images come first so that a material's texture can be checked against `out.images`.
bool ReadMaterials(const tg::Model& m, Model& out, std::string& error) {
    for (const tg::Image& image : m.images) {
        Model::Image& o = out.images.emplace_back();
        // A picture that was never decoded has no pixels and is refused here as well.
        if (image.image.empty() || image.bits != 8 || image.component < 1 || image.component > 4)
            return error = "image \"" + image.name + "\" is not an 8-bit PNG", false;
        o.width = image.width;
        o.height = image.height;
        const size_t texels = size_t(image.width) * size_t(image.height), c = size_t(image.component);
        if (image.image.size() < texels * c) return error = "image \"" + image.name + "\" is cut short", false;
        o.rgba.resize(texels * 4);
        // Spreads any channel count to RGBA. One channel is grey, repeated in red, green and blue;
        // two are grey and alpha; three get alpha 255. So grey 90 with alpha 40 becomes 90, 90,
        // 90, 40.
        for (size_t i = 0; i < texels; ++i) {
            const unsigned char* p = &image.image[i * c];
            o.rgba[i * 4 + 0] = p[0];
            o.rgba[i * 4 + 1] = c >= 3 ? p[1] : p[0];
            o.rgba[i * 4 + 2] = c >= 3 ? p[2] : p[0];
            o.rgba[i * 4 + 3] = c == 4 ? p[3] : c == 2 ? p[1] : 255;
        }
    }
    for (const tg::Material& material : m.materials) {
        Model::Material& o = out.materials.emplace_back();
        o.name = material.name;
        const auto& factor = material.pbrMetallicRoughness.baseColorFactor;
        // Factors of any other length leave the Model's default colour in place.
        if (factor.size() == 4) o.baseColor = glm::vec4(factor[0], factor[1], factor[2], factor[3]);
        if (material.emissiveFactor.size() == 3)
            o.emissive = glm::vec3(material.emissiveFactor[0], material.emissiveFactor[1], material.emissiveFactor[2]);
        const int texture = material.pbrMetallicRoughness.baseColorTexture.index;
        if (texture >= 0) {
            if (size_t(texture) >= m.textures.size() || m.textures[size_t(texture)].source < 0 ||
                size_t(m.textures[size_t(texture)].source) >= out.images.size())
                return error = "material \"" + material.name + "\" names a texture that does not exist", false;
            // Materials name a texture, and the texture names the image: texture 3 with source 1
            // stores 1. Only the image index is kept.
            o.image = m.textures[size_t(texture)].source;
        }
    }
    return true;
}

bool ReadNodes(const tg::Model& m, Model& out, std::string& error) {
    // Sized up front, since a node can list a child that comes later and that child's `parent` is
    // written before its own turn.
    out.nodes.resize(m.nodes.size());
    for (size_t i = 0; i < m.nodes.size(); ++i) {
        const tg::Node& n = m.nodes[i];
        Model::Node& o = out.nodes[i];
        o.name = n.name;
        o.mesh = n.mesh;
        // Needs ReadMeshes to have run. A negative index passes: the node has no mesh.
        if (o.mesh >= int(out.meshes.size()))
            return error = "node \"" + n.name + "\" names a mesh that does not exist", false;
        // A pose here is translation, rotation and scale, and no matrix is taken apart into those.
        if (n.matrix.size() == 16) return error = "node \"" + n.name + "\" has a matrix instead of a pose", false;
        if (n.translation.size() == 3)
            o.pose.translation = glm::vec3(-n.translation[0], n.translation[1], n.translation[2]);
        // glTF stores x, y, z, w but glm's constructor takes w first. Mirroring x keeps the turn
        // about x and reverses those about y and z: a quarter turn about y, (0, 0.707, 0, 0.707),
        // becomes (0, -0.707, 0, 0.707).
        if (n.rotation.size() == 4)
            o.pose.rotation = glm::normalize(
                glm::quat(float(n.rotation[3]), float(n.rotation[0]), float(-n.rotation[1]), float(-n.rotation[2])));
        if (n.scale.size() == 3) o.pose.scale = glm::vec3(n.scale[0], n.scale[1], n.scale[2]);
        for (int child : n.children) {
            // A parent already set means the child was listed before, by this node or another.
            // Refusing it keeps the nodes a forest, apart from loops, which are looked for below.
            if (child < 0 || size_t(child) >= m.nodes.size() || out.nodes[size_t(child)].parent >= 0 ||
                size_t(child) == i)
                return error = "node \"" + n.name + "\" has a child that is missing or has another parent", false;
            out.nodes[size_t(child)].parent = int(i);
            o.children.push_back(child);
        }
    }
    for (size_t i = 0; i < out.nodes.size(); ++i) {
        // Two nodes that are each other's child pass the check above, as each has one parent. A
        // chain without a loop has fewer links than there are nodes, so with 3 nodes a fourth step
        // proves a loop.
        size_t steps = 0;
        for (int p = out.nodes[i].parent; p >= 0; p = out.nodes[size_t(p)].parent) {
            if (++steps > out.nodes.size()) return error = "the nodes' parents form a loop", false;
        }
        if (out.nodes[i].parent < 0) out.roots.push_back(int(i));
    }
    return true;
}

// Runs after ReadNodes, since channels are checked against `out.nodes`. Each channel pairs a list
// of key times with one value per key.
bool ReadAnimations(const tg::Model& m, Model& out, std::string& error) {
    for (const tg::Animation& a : m.animations) {
        Model::Animation& o = out.animations.emplace_back();
        o.name = a.name;
        for (const tg::AnimationChannel& c : a.channels) {
            if (c.target_path == "weights") continue;  // no morph targets here
            // `why` may be `error` itself; the new text is put together before it is assigned.
            const auto fail = [&](const std::string& why) {
                error = "animation \"" + a.name + "\": " + why;
                return false;
            };
            if (c.sampler < 0 || size_t(c.sampler) >= a.samplers.size()) return fail("a channel has no sampler");
            if (c.target_node < 0 || size_t(c.target_node) >= out.nodes.size()) return fail("a channel has no node");
            const tg::AnimationSampler& s = a.samplers[size_t(c.sampler)];
            Model::Channel& ch = o.channels.emplace_back();
            ch.node = c.target_node;
            if (c.target_path == "translation")
                ch.path = Model::Path::Translation;
            else if (c.target_path == "rotation")
                ch.path = Model::Path::Rotation;
            else if (c.target_path == "scale")
                ch.path = Model::Path::Scale;
            else
                return fail("a channel moves \"" + c.target_path + "\"");
            // Linear is glTF's default when no interpolation is named. Cubic splines store three
            // values per key, which the count check below does not allow for, so they are refused.
            if (s.interpolation == "STEP")
                ch.interpolation = Model::Interpolation::Step;
            else if (s.interpolation == "LINEAR" || s.interpolation.empty())
                ch.interpolation = Model::Interpolation::Linear;
            else
                return fail("interpolation " + s.interpolation + " is not drawn (linear and step are)");
            std::vector<float> values;
            const bool rotation = ch.path == Model::Path::Rotation;
            // The sampler's input holds the key times in seconds, its output the values: four
            // floats for a rotation, three otherwise.
            if (!ReadFloats(m, s.input, TINYGLTF_TYPE_SCALAR, 1, ch.times, error) ||
                !ReadFloats(m, s.output, rotation ? TINYGLTF_TYPE_VEC4 : TINYGLTF_TYPE_VEC3, rotation ? 4 : 3, values,
                            error))
                return fail(error);
            const size_t width = rotation ? 4 : 3;
            // Five rotation keys need 20 floats. Requiring at least one key also makes
            // `times.back()` below valid.
            if (ch.times.empty() || values.size() != ch.times.size() * width)
                return fail("a channel's keys and values differ in count");
            // Equal neighbouring times are accepted; only a step back is refused.
            if (!std::is_sorted(ch.times.begin(), ch.times.end())) return fail("a channel's key times go backwards");
            // Each value is kept as a vec4. Rotations stay in x, y, z, w order, with w last,
            // unlike glm::quat's constructor; the others fill the fourth place with 0.
            for (size_t k = 0; k < ch.times.size(); ++k) {
                const float* v = &values[k * width];
                // Mirrored x: positions negate x; rotations keep x and negate y and z.
                ch.values.push_back(ch.path == Model::Path::Translation ? glm::vec4(-v[0], v[1], v[2], 0)
                                    : rotation                          ? glm::vec4(v[0], -v[1], -v[2], v[3])
                                                                        : glm::vec4(v[0], v[1], v[2], 0));
            }
            // The times are sorted, so the last is the channel's end; channels ending at 1.0 and
            // 2.5 give a duration of 2.5.
            o.duration = std::max(o.duration, ch.times.back());
        }
    }
    return true;
}
}  // namespace

namespace {
// Decodes a model's PNG picture, refusing one whose buffer view reaches outside its buffer
// (tinygltf hands the view's bytes over without measuring them against the buffer). The
// buffers are read before the pictures, into the model `user` points at.
bool DecodeImage(tg::Image* image, const int index, std::string* error, std::string*, int, int,
                 const unsigned char* bytes, int size, void* user) {
    const auto& buffers = static_cast<const tg::Model*>(user)->buffers;
    // Tests `bytes <= end` before subtracting, so the room left is never negative, and compares
    // sizes rather than forming a pointer beyond the buffer. Picture bytes held anywhere but in
    // the model's buffers are refused as well.
    const bool inside = size > 0 && std::any_of(buffers.begin(), buffers.end(), [&](const tg::Buffer& b) {
                            const unsigned char *begin = b.data.data(), *end = begin + b.data.size();
                            return bytes >= begin && bytes <= end && size <= end - bytes;
                        });
    if (!inside) {
        *error = "image " + std::to_string(index) + " lies outside its buffer";
        return false;
    }
    int width = 0, height = 0, channels = 0;
    // The final 4 makes stb_image deliver RGBA whatever the file holds; `channels` receives the
    // file's own count, so `component` below is set to 4 instead.
    unsigned char* pixels = stbi_load_from_memory(bytes, size, &width, &height, &channels, 4);
    if (!pixels) {
        *error = "image " + std::to_string(index) + " is not a PNG (" + stbi_failure_reason() + ")";
        return false;
    }
    image->width = width;
    image->height = height;
    image->component = 4;
    image->bits = 8;
    image->pixel_type = TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE;
    // Copied because the pixels belong to stb_image and are freed next.
    image->image.assign(pixels, pixels + size_t(width) * size_t(height) * 4);
    stbi_image_free(pixels);
    return true;
}

// Passes on the parser's own message, without the line ends it may finish with, or converts the
// parsed model, stopping at the first step that fails.
bool Convert(bool ok, const std::string& err, const tg::Model& m, Model& out, std::string& error) {
    if (!ok) {
        error = err.empty() ? "not a glTF file" : err;
        while (!error.empty() && (error.back() == '\n' || error.back() == ' ')) error.pop_back();
        return false;
    }
    return ReadMeshes(m, out, error) && ReadMaterials(m, out, error) && ReadNodes(m, out, error) &&
           ReadAnimations(m, out, error);
}
}  // namespace

bool GltfReader::Read(const std::string& path, Model& out, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    // The extra parentheses keep the compiler from taking this line for a function declaration.
    const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A file that could not be opened stops here; an empty one goes on with size 0 and is left to
    // the parser to refuse.
    if (!in && !in.eof()) return error = "cannot be read", false;
    out.file = path;
    return ReadBinary(bytes.data(), bytes.size(), out, error);
}

bool GltfReader::ReadBinary(const unsigned char* bytes, size_t size, Model& out, std::string& error) {
    // Keeps the size small enough that the cast to unsigned below loses nothing.
    if (size > 0x7fffffffu) return error = "larger than a .glb file can be", false;
    tg::TinyGLTF loader;
    tg::Model m;
    // `m` is still empty here. The parser fills its buffers before it calls DecodeImage, which
    // looks at them through this pointer, so the load below has to go into the same `m`.
    loader.SetImageLoader(DecodeImage, &m);
    std::string err, warn;
    bool ok = false;
    try {
        ok = loader.LoadBinaryFromMemory(&m, &err, &warn, bytes, static_cast<unsigned>(size));
    } catch (const std::exception& e) {
        // tinygltf reads some indices with at(): a file naming what it lacks ends up here.
        return error = std::string("malformed (") + e.what() + ")", false;
    }
    return Convert(ok, err, m, out, error);
}
