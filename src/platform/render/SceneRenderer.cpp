/*
 * Draws the active and the persistent scene with instanced draw calls. Collect and
 * CollectParticles turn components into Items (mesh, texture, matrix, colours), and DrawBatches
 * culls them, groups them and sends each group as one draw. Draw runs the shadow pass, the lit
 * pass, the sky and the particles in that order; DrawTopDown reuses the lit pass for a map view.
 * Meshes and models are uploaded when first met and kept until the destructor. Draw resets the
 * counts, so map views belong after it in a frame.
 */
#include "SceneRenderer.h"

#include "Atmosphere.h"
#include "Camera.h"
#include "Light.h"
#include "MeshRenderer.h"
#include "Model.h"
#include "ParticleEmitter.h"
#include "PrimitiveMesh.h"
#include "Shaders.h"
#include "TextureCache.h"
#include "engine/DevLog.h"
#include "engine/DrawnPoseSource.h"
#include "engine/Engine.h"
#include "engine/Scene.h"
#include "engine/Transform.h"

#include <epoxy/gl.h>
#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <set>

namespace {
// Spread over the 90 m width of the shadowed area, one texel covers about 9 cm.
constexpr int shadowSize = 1024;
constexpr float shadowExtent = 45.0f;      // metres from the shadowed area's centre to its edge
// 16 + 4 + 4 floats, read as six vec4s at locations 3 to 8. The packing and the attribute offsets
// in DrawBatches both depend on this layout.
constexpr int instanceFloats = 24;         // a model matrix, a colour and an emission per copy
// A 1 m Box has a radius of 0.866 m, so it disappears beyond about 130 m.
constexpr float smallThingReach = 150.0f;  // a mesh is drawn up to this many times its radius away

// The drawn pose a mesh hangs on (a wheel's): its own object's or an ancestor's, else null.
const DrawnPoseSource* PoseAbove(const GameObject& object) {
    for (const GameObject* o = &object; o; o = o->parent()) {
        // A disabled source does not end the search: the walk goes on to the next ancestor.
        if (const auto* source = o->GetComponent<DrawnPoseSource>(); source && source->isActiveAndEnabled()) {
            return source;
        }
    }
    return nullptr;
}

// Moves the object along with the drawn pose by swapping the source's world transform for that
// pose. With a source at x 10 drawn at x 10.5, a child at x 12 is drawn at 12.5. The drawn pose is
// only position and rotation, so the source's own scale does not reach the result.
glm::mat4 WorldOf(const GameObject& object) {
    const glm::mat4 world = object.transform.LocalToWorld();
    const DrawnPoseSource* source = PoseAbove(object);
    if (!source) return world;
    glm::vec3 position;
    glm::quat rotation;
    source->GetDrawnPose(position, rotation);
    const GameObject& sourceObject = source->gameObject();
    const glm::mat4 drawnPose = glm::translate(glm::mat4(1.0f), position) * glm::mat4_cast(rotation);
    return drawnPose * glm::inverse(sourceObject.transform.LocalToWorld()) * world;
}

void CollectUnder(const GameObject& object, std::vector<const MeshRenderer*>& out) {
    // An inactive object ends the walk here, which drops its whole subtree without visiting it.
    if (!object.activeInHierarchy()) return;
    for (const MeshRenderer* m : object.GetComponents<MeshRenderer>()) {
        if (m->enabled() && !m->IsDestroying()) out.push_back(m);
    }
    for (const auto& child : object.children()) CollectUnder(*child, out);
}

// An emitter that has stopped emitting is still gathered, so its live particles finish their fade;
// a disabled one loses them from view at once.
void EmittersUnder(const GameObject& object, std::vector<const ParticleEmitter*>& out) {
    if (!object.activeInHierarchy()) return;
    for (const ParticleEmitter* e : object.GetComponents<ParticleEmitter>()) {
        if (e->enabled() && !e->IsDestroying()) out.push_back(e);
    }
    for (const auto& child : object.children()) EmittersUnder(*child, out);
}

// A look-at matrix breaks down when up runs along the view direction, so within about 8 degrees of
// vertical z serves as up instead. The direction is expected to be of unit length.
glm::vec3 UpFor(const glm::vec3& direction) {
    return std::abs(direction.y) > 0.99f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
}

// The six planes (normal xyz, offset w; inside where dot >= 0) of a view-projection.
std::array<glm::vec4, 6> FrustumPlanes(const glm::mat4& m) {
    // glm stores columns, so after the transpose t[3] is the fourth row, which yields clip w. A
    // point is inside when -w <= x <= w, giving the planes t[3] + t[0] and t[3] - t[0]; y and z
    // follow the same way. The z pair assumes the -1 to 1 depth range of the _NO projections.
    const glm::mat4 t = glm::transpose(m);
    std::array<glm::vec4, 6> planes = {t[3] + t[0], t[3] - t[0], t[3] + t[1], t[3] - t[1], t[3] + t[2], t[3] - t[2]};
    // With unit normals the dot product is a distance in metres, which SphereVisible compares with
    // a radius.
    for (glm::vec4& p : planes) p /= glm::length(glm::vec3(p));
    return planes;
}

// Errs towards drawing: a sphere just outside a corner of the view can pass all six tests, but one
// that reaches into the view is not dropped.
bool SphereVisible(const std::array<glm::vec4, 6>& planes, const glm::vec3& centre, float radius) {
    for (const glm::vec4& p : planes) {
        if (glm::dot(glm::vec3(p), centre) + p.w < -radius) return false;
    }
    return true;
}

// A white disc fading to clear at its rim: the one picture every particle is drawn with.
unsigned MakePuff() {
    constexpr int size = 32;
    // Colour stays white even where alpha is 0, so filtering at the rim cannot blend in a dark
    // edge.
    std::vector<unsigned char> rgba(size * size * 4, 255);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // Pixel centres map to -1..1: column 0 lands at -0.96875.
            const float dx = (x + 0.5f) / size * 2.0f - 1.0f, dy = (y + 0.5f) / size * 2.0f - 1.0f;
            const float fade = std::clamp(1.0f - std::sqrt(dx * dx + dy * dy), 0.0f, 1.0f);
            // A smoothstep curve softens both the middle and the rim; halfway out, a fade of 0.5
            // stays 0.5.
            rgba[size_t(y * size + x) * 4 + 3] = (unsigned char)(255.0f * fade * fade * (3.0f - 2.0f * fade));
        }
    }
    return TextureCache::Upload(rgba.data(), size, size, false);
}

// The columns of the matrix are the scaled axes, so the longest one is the largest scale: 3 for
// (1, 3, 2). Using the largest keeps a bounding sphere big enough under uneven scale, as long as
// the matrix has no shear.
float LargestScale(const glm::mat4& m) {
    return std::sqrt(std::max({glm::dot(glm::vec3(m[0]), glm::vec3(m[0])), glm::dot(glm::vec3(m[1]), glm::vec3(m[1])),
                               glm::dot(glm::vec3(m[2]), glm::vec3(m[2]))}));
}
}  // namespace

SceneRenderer::SceneRenderer(TextureCache& textures, std::string contentDir)
    : textures(textures),
      contentDir(std::move(contentDir)),
      meshProgram(Shaders::meshVertex, Shaders::meshFragment),
      depthProgram(Shaders::depthVertex, Shaders::depthFragment),
      skyProgram(Shaders::skyVertex, Shaders::skyFragment) {
    glGenVertexArrays(1, &skyVao);
    glGenBuffers(1, &instanceVbo);
    puffTexture = MakePuff();
    glGenTextures(1, &shadowTexture);
    glBindTexture(GL_TEXTURE_2D, shadowTexture);
    // 24-bit depth is given as unsigned integers: the one type both GL 3.3 and ES 3.0 take.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, shadowSize, shadowSize, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT,
                 nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Sampling gives the outcome of a depth comparison instead of the stored depth, so the texture
    // must be read through a shadow sampler.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glGenFramebuffers(1, &shadowFbo);
    glBindFramebuffer(GL_FRAMEBUFFER, shadowFbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, shadowTexture, 0);
    // The framebuffer has depth only. Without naming no colour buffer for drawing and reading,
    // desktop GL 3.3 would treat it as incomplete.
    const GLenum none = GL_NONE;
    glDrawBuffers(1, &none);
    glReadBuffer(GL_NONE);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

// Needs the same GL context to be current. Textures fetched by path belong to the TextureCache and
// are not deleted here.
SceneRenderer::~SceneRenderer() {
    auto release = [](GpuMesh& mesh) {
        glDeleteBuffers(1, &mesh.vbo);
        glDeleteBuffers(1, &mesh.ebo);
        glDeleteVertexArrays(1, &mesh.vao);
    };
    for (auto& [name, mesh] : meshes) release(mesh);
    for (auto& [model, gpu] : models) {
        for (auto& mesh : gpu.meshes)
            for (GpuMesh& primitive : mesh) release(primitive);
        for (unsigned image : gpu.images) glDeleteTextures(1, &image);
    }
    glDeleteBuffers(1, &instanceVbo);
    glDeleteTextures(1, &puffTexture);
    glDeleteFramebuffers(1, &shadowFbo);
    glDeleteTextures(1, &shadowTexture);
    glDeleteVertexArrays(1, &skyVao);
}

bool SceneRenderer::ok(std::string& error) const {
    for (const GlProgram* p : {&meshProgram, &depthProgram, &skyProgram}) {
        if (!p->ok()) {
            error = p->error();
            return false;
        }
    }
    return true;
}

// Makes the buffers and a bounding sphere for culling: the centre of the bounding box and half its
// diagonal. The sphere is in the mesh's own space, so DrawBatches moves and scales it for each
// copy.
SceneRenderer::GpuMesh SceneRenderer::Upload(const std::vector<MeshVertex>& vertices,
                                             const std::vector<uint32_t>& indices) {
    GpuMesh mesh;
    mesh.indexCount = static_cast<int>(indices.size());
    glm::vec3 lo(1e30f), hi(-1e30f);
    for (const MeshVertex& v : vertices) lo = glm::min(lo, v.position), hi = glm::max(hi, v.position);
    if (!vertices.empty()) mesh.centre = (lo + hi) * 0.5f, mesh.radius = glm::length(hi - lo) * 0.5f;
    glGenVertexArrays(1, &mesh.vao);
    glGenBuffers(1, &mesh.vbo);
    glGenBuffers(1, &mesh.ebo);
    glBindVertexArray(mesh.vao);
    glBindBuffer(GL_ARRAY_BUFFER, mesh.vbo);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices.size() * sizeof(MeshVertex)), vertices.data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), (void*)offsetof(MeshVertex, position));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), (void*)offsetof(MeshVertex, normal));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), (void*)offsetof(MeshVertex, uv));
    // The index buffer's binding is stored in the vertex array, so it has to be bound while that
    // array is bound and left bound until the array is released.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh.ebo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size() * sizeof(uint32_t)), indices.data(),
                 GL_STATIC_DRAW);
    // Locations 3 to 8 read the per-copy data; DrawBatches points them into the frame's buffer.
    for (GLuint location = 3; location <= 8; ++location) {
        glEnableVertexAttribArray(location);
        // A divisor of 1 moves these attributes on once per copy instead of once per vertex.
        glVertexAttribDivisor(location, 1);
    }
    glBindVertexArray(0);
    return mesh;
}

// Looks a shape up by name, building it at first use. An unknown name stores a Box under that
// name, so it is not rebuilt each frame, and only the first such name is logged. Items keep
// pointers to the result, so the container must not move its elements as it grows.
const SceneRenderer::GpuMesh& SceneRenderer::MeshOf(const std::string& name) {
    if (auto it = meshes.find(name); it != meshes.end()) return it->second;
    std::vector<MeshVertex> vertices = PrimitiveMesh(name);
    if (vertices.empty()) {
        if (!reportedMesh) DevLog::Warn("MeshRenderer mesh \"{}\": no such simple shape; drawn as a Box", name);
        reportedMesh = true;
        vertices = PrimitiveMesh("Box");
    }
    std::vector<uint32_t> indices(vertices.size());
    // The shapes share no vertices, so the indices simply count up; this lets them go through the
    // same indexed draw as models.
    for (size_t i = 0; i < indices.size(); ++i) indices[i] = uint32_t(i);
    GpuMesh mesh = Upload(vertices, indices);
    mesh.castsShadow = name != "Plane";
    return meshes[name] = mesh;
}

SceneRenderer::GpuModel& SceneRenderer::ModelOf(const std::shared_ptr<const Model>& shared) {
    if (auto it = models.find(shared.get()); it != models.end()) return it->second;
    // The cache is keyed by address. Holding the model keeps that address from being freed and
    // given to another model, which would then get the wrong meshes.
    keptModels.push_back(shared);
    const Model& model = *shared;
    GpuModel gpu;
    for (const Model::Mesh& mesh : model.meshes) {
        auto& primitives = gpu.meshes.emplace_back();
        for (const Model::Primitive& p : mesh.primitives) {
            GpuMesh uploaded = Upload(p.vertices, p.indices);
            // Ground pieces (streets, kerbs, rolling land) only take shadows; casting theirs would
            // cost the shadow pass much for nothing to see.
            const glm::vec3 extent = mesh.boundsMax - mesh.boundsMin;
            // A wall 10 m long and 3 m high casts. Land 200 m across and 5 m high does not, since
            // 5 is under 3% of 200, and a kerb 0.2 m high fails the first test.
            uploaded.castsShadow = extent.y > 0.3f && extent.y > 0.03f * std::max(extent.x, extent.z);
            primitives.push_back(uploaded);
        }
    }
    // Uploaded in the model's own order, so a material's image number indexes this list directly.
    for (const Model::Image& image : model.images)
        gpu.images.push_back(TextureCache::Upload(image.rgba.data(), image.width, image.height, true));
    return models[&model] = std::move(gpu);
}

// Adds one Item per primitive for every node reached, from the chosen node or from the roots when
// none is chosen. The walk uses a stack of its own and ends only because the node tree has no
// cycles, which Model::Load checks.
void SceneRenderer::CollectModel(const MeshRenderer& m, const glm::mat4& world, std::vector<Item>& out) {
    const Model& model = *m.mesh.model;
    GpuModel& gpu = ModelOf(m.mesh.model);
    // Declared out here because the pointer from PosedNodes may refer to it, and nodeWorld is used
    // to the end of the method.
    std::vector<glm::mat4> scratch;
    const std::vector<glm::mat4>& nodeWorld = *m.PosedNodes(scratch);
    const glm::mat4 base = world * m.ModelToObject(nodeWorld);
    std::vector<int> stack = m.mesh.node >= 0 ? std::vector<int>{m.mesh.node} : model.roots;
    while (!stack.empty()) {
        const int i = stack.back();
        stack.pop_back();
        const Model::Node& node = model.nodes[size_t(i)];
        // Children are pushed before the mesh test, since a node without a mesh can still have
        // children with one.
        stack.insert(stack.end(), node.children.begin(), node.children.end());
        if (node.mesh < 0) continue;
        const glm::mat4 placed = base * nodeWorld[size_t(i)];
        const auto& primitives = model.meshes[size_t(node.mesh)].primitives;
        for (size_t p = 0; p < primitives.size(); ++p) {
            const int mi = primitives[p].material;
            const Model::Material* material = mi >= 0 ? &model.materials[size_t(mi)] : nullptr;
            unsigned texture =
                material && material->image >= 0 ? gpu.images[size_t(material->image)] : textures.White();
            glm::vec4 color = m.color * (material ? material->baseColor : glm::vec4(1.0f));
            // A renderer's material of the same name repaints the model's: its tint, and its texture if it has one.
            for (const Material& over : m.materials) {
                // There is no early exit, so the last match of the name wins. A primitive without
                // a material has no name to match and keeps the renderer's tint.
                if (!material || over.name != material->name) continue;
                // Replaces the model's base colour instead of multiplying by it; only the
                // renderer's own tint stays in.
                color = m.color * over.color;
                if (!over.mainTexture.empty()) texture = textures.Get(over.mainTexture);
            }
            const glm::vec4 emissive(material ? material->emissive : glm::vec3(0.0f), 0.0f);
            out.push_back({&gpu.meshes[size_t(node.mesh)][p], texture, glm::vec2(1.0f), placed, color, emissive});
        }
    }
}

// Gathers the renderers first and builds the Items afterwards. The Items point into the mesh
// caches and hold no scene objects, so they can be filtered and drawn several times in a frame.
std::vector<SceneRenderer::Item> SceneRenderer::Collect(Engine& engine) {
    std::vector<const MeshRenderer*> found;
    for (Scene* scene : {engine.scenes.activeScene(), &engine.scenes.persistentScene()}) {
        if (!scene) continue;
        for (const auto& root : scene->roots()) CollectUnder(*root, found);
    }
    std::vector<Item> items;
    items.reserve(found.size());
    for (const MeshRenderer* m : found) {
        const glm::mat4 world = WorldOf(m->gameObject());
        if (m->mesh.IsModel()) {
            if (!m->mesh.model) {
                // Set from code: load it now, once; a broken name is drawn as nothing.
                auto& ref = const_cast<MeshRenderer*>(m)->mesh;
                std::string error;
                if (!ref.Resolve(contentDir, error)) {
                    DevLog::Error("MeshRenderer on {}: {}", m->gameObject().name, error);
                    ref = MeshRef("Box");
                    continue;
                }
            }
            CollectModel(*m, world, items);
            continue;
        }
        // A simple shape has one surface, so just the first material counts.
        const Material* material = m->materials.empty() ? nullptr : &m->materials.front();
        const bool textured = material && !material->mainTexture.empty();
        // A textured plane repeats its picture every 4 m; other shapes show it once a face.
        const glm::vec2 uvScale = m->mesh == "Plane" ? glm::vec2(m->size.x, m->size.z) / 4.0f : glm::vec2(1.0f);
        // The shape's size is applied before the world matrix, so it acts along the object's own
        // axes.
        items.push_back({&MeshOf(m->mesh.name), textured ? textures.Get(material->mainTexture) : textures.White(),
                         uvScale, world * glm::scale(glm::mat4(1.0f), PrimitiveScale(m->mesh.name, m->size)),
                         m->color * (material ? material->color : glm::vec4(1.0f)), glm::vec4(0.0f)});
    }
    return items;
}

// Gives each live particle a quad at its world position, with size and colour mixed by age: from
// 0.3 m to 1.2 m, a particle halfway through its life is 0.75 m.
std::vector<SceneRenderer::Item> SceneRenderer::CollectParticles(Engine& engine, const glm::vec3& eye,
                                                                 const glm::vec3& right, const glm::vec3& up) {
    std::vector<Item> items;
    const GpuMesh* quad = &MeshOf("Plane");
    const glm::vec3 toEyeFallback = glm::cross(right, up);
    std::vector<const ParticleEmitter*> emitters;
    for (Scene* scene : {engine.scenes.activeScene(), &engine.scenes.persistentScene()}) {
        if (!scene) continue;
        for (const auto& root : scene->roots()) EmittersUnder(*root, emitters);
    }
    for (const ParticleEmitter* e : emitters) {
        for (const ParticleEmitter::Particle& p : e->particles()) {
            const float t = std::clamp(e->Age01(p), 0.0f, 1.0f);
            const float size = glm::mix(e->startSize, e->endSize, t);
            const glm::vec4 color = glm::mix(e->startColor, e->endColor, t);
            // The plane lies in its x and z with its face up (+y): turned, its face looks at the eye.
            glm::mat4 basis(1.0f);
            // The quad's edges follow the camera's right and up, and only the normal points from
            // the particle to the eye. A flat particle keeps the unturned plane, lying level in
            // the world.
            if (!e->flat) {
                const glm::vec3 toEye =
                    glm::length(eye - p.position) > 1e-4f ? glm::normalize(eye - p.position) : toEyeFallback;
                basis[0] = glm::vec4(right, 0.0f), basis[1] = glm::vec4(toEye, 0.0f), basis[2] = glm::vec4(up, 0.0f);
            }
            const glm::mat4 model = glm::translate(glm::mat4(1.0f), p.position) * basis *
                                    glm::scale(glm::mat4(1.0f), glm::vec3(size, 1.0f, size));
            // A glowing particle moves its colour into the emission and leaves black to be lit, so
            // light adds nothing; its alpha stays in the colour for the fade.
            const glm::vec4 emissive = e->glow ? glm::vec4(glm::vec3(color), 0.0f) : glm::vec4(0.0f);
            items.push_back(
                {quad, puffTexture, glm::vec2(1.0f), model, e->glow ? glm::vec4(0, 0, 0, color.a) : color, emissive});
        }
    }
    // Blending needs the farthest first. All particles share one mesh, texture and uv scale, so
    // DrawBatches puts them in a single batch, and its stable sort keeps this order.
    std::stable_sort(items.begin(), items.end(), [&](const Item& a, const Item& b) {
        return glm::distance(glm::vec3(a.model[3]), eye) > glm::distance(glm::vec3(b.model[3]), eye);
    });
    return items;
}

// Takes the items by value because it removes and reorders them. The caller must already have made
// the matching program current and set its matrices; only uvScale is set here. Distances are
// measured from eye, which need not be where the projection looks from.
void SceneRenderer::DrawBatches(std::vector<Item> items, const glm::mat4& viewProjection, bool depthOnly,
                                const glm::vec3& eye, float farthest) {
    const auto planes = FrustumPlanes(viewProjection);
    std::erase_if(items, [&](const Item& item) {
        if (depthOnly && !item.mesh->castsShadow) return true;
        const glm::vec3 centre = glm::vec3(item.model * glm::vec4(item.mesh->centre, 1.0f));
        const float radius = item.mesh->radius * LargestScale(item.model);
        // Wholly in the fog beyond `farthest`, a mesh would be drawn in the fog's colour alone;
        // small things (lamps, signs, wheels) far off would cover a few pixels for all their triangles.
        const float distance = glm::distance(centre, eye);
        // The shadow pass applies these limits too, measured from the camera, so a thing too small
        // to be drawn drops its shadow as well.
        if (distance - radius > farthest || distance > radius * smallThingReach) return true;
        return !SphereVisible(planes, centre, radius);
    });
    // One batch per mesh and texture; opaque batches nearest first (what they hide is then
    // never shaded), then the see-through ones over them, farthest first.
    const auto key = [](const Item& i) { return std::make_tuple(i.mesh, i.texture, i.uvScale.x, i.uvScale.y); };
    // Sorting brings equal keys together so that a batch is one unbroken run. The uv scale is part
    // of the key because it is a uniform, the same for a whole draw call.
    std::stable_sort(items.begin(), items.end(), [&](const Item& a, const Item& b) { return key(a) < key(b); });
    struct Batch {
        size_t first, end;
        bool seeThrough;
        float distance;
    };
    std::vector<Batch> batches;
    for (size_t first = 0; first < items.size();) {
        Batch b{first, first, false, 1e30f};
        for (; b.end < items.size() && key(items[b.end]) == key(items[first]); ++b.end) {
            const Item& i = items[b.end];
            // One see-through copy moves the whole batch to the see-through group; the distance is
            // that of its nearest copy.
            b.seeThrough = b.seeThrough || i.color.a < 0.999f;
            b.distance = std::min(b.distance, glm::distance(glm::vec3(i.model * glm::vec4(i.mesh->centre, 1.0f)), eye));
        }
        batches.push_back(b);
        first = b.end;
    }
    std::stable_sort(batches.begin(), batches.end(), [](const Batch& a, const Batch& b) {
        // False sorts before true, so opaque batches come first.
        if (a.seeThrough != b.seeThrough) return b.seeThrough;
        return a.seeThrough ? a.distance > b.distance : a.distance < b.distance;
    });
    // Packed in the sorted order, so a batch's copies lie side by side in the buffer.
    std::vector<float> data(items.size() * instanceFloats);
    for (size_t i = 0; i < items.size(); ++i) {
        float* d = &data[i * instanceFloats];
        std::memcpy(d, &items[i].model[0][0], 16 * sizeof(float));
        std::memcpy(d + 16, &items[i].color[0], 4 * sizeof(float));
        std::memcpy(d + 20, &items[i].emissive[0], 4 * sizeof(float));
    }
    glBindBuffer(GL_ARRAY_BUFFER, instanceVbo);
    // Asking for new storage on every call leaves draws already queued from the previous contents
    // undisturbed.
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(data.size() * sizeof(float)), data.data(), GL_STREAM_DRAW);
    const GlProgram& program = depthOnly ? depthProgram : meshProgram;
    for (const Batch& batch : batches) {
        const size_t first = batch.first, end = batch.end;
        const Item& item = items[first];
        if (!depthOnly) {
            glActiveTexture(GL_TEXTURE0);
            glBindTexture(GL_TEXTURE_2D, item.texture);
            program.Set("uvScale", item.uvScale);
        }
        glBindVertexArray(item.mesh->vao);
        const size_t stride = instanceFloats * sizeof(float), offset = first * stride;
        // Each pointer reads from the buffer bound to GL_ARRAY_BUFFER, so instanceVbo must stay
        // bound through the loop. Moving the pointers picks the batch's first copy, as GL 3.3 has
        // no base instance: item 10 starts at byte 960, with 96 bytes a copy.
        for (GLuint c = 0; c < 6; ++c) {
            glVertexAttribPointer(3 + c, 4, GL_FLOAT, GL_FALSE, GLsizei(stride),
                                  (void*)(offset + c * 4 * sizeof(float)));
        }
        const auto copies = GLsizei(end - first);
        glDrawElementsInstanced(GL_TRIANGLES, item.mesh->indexCount, GL_UNSIGNED_INT, nullptr, copies);
        lastCounts.drawCalls += 1;
        // A Box has 36 indices, so 5 copies count as 60 triangles.
        lastCounts.triangles += long(item.mesh->indexCount / 3) * copies;
    }
    glBindVertexArray(0);
}

// Draws into the framebuffer the caller has bound, which must be the one named in
// outputFramebuffer. Both are needed: the first clear uses the binding, and the shadow pass
// switches back by name.
void SceneRenderer::Draw(Engine& engine, int width, int height) {
    const Light* light = engine.FindObjectOfType<Light>();
    const Atmosphere defaults;
    const Atmosphere* found = engine.FindObjectOfType<Atmosphere>();
    const Atmosphere& air = found ? *found : defaults;
    const Camera* camera = Camera::Main(engine);
    lastCounts = {};

    glViewport(0, 0, width, height);
    glClearColor(air.horizonColor.r, air.horizonColor.g, air.horizonColor.b, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    lastViewProjection = glm::mat4(1.0f);
    // The clear comes first, so without a camera the picture is plain horizon colour and not the
    // last frame.
    if (!camera) return;

    const Transform& eye = camera->transform();
    const glm::vec3 position = eye.position(), forward = eye.forward();
    const glm::mat4 view = glm::lookAtLH(position, position + forward, eye.up());
    const float aspect = float(width) / float(std::max(height, 1));
    // The shorter of the camera's far plane and the draw distance, with the latter held to at
    // least twice the near plane: near 0.3 and a draw distance of 0 give 0.6, not an empty depth
    // range.
    const float farClip = std::min(camera->farClipPlane, std::max(drawDistance, camera->nearClipPlane * 2.0f));
    const glm::mat4 projection =
        glm::perspectiveLH_NO(glm::radians(camera->fieldOfView), aspect, camera->nearClipPlane, farClip);
    lastViewProjection = projection * view;

    // A light shines along its forward axis, so the sun lies the opposite way. The fixed direction
    // stands in when the scene has no light.
    const glm::vec3 toSun = light ? -light->transform().forward() : glm::normalize(glm::vec3(-0.4f, 0.8f, -0.45f));

    const std::vector<Item> items = Collect(engine);
    // The shadowed area is centred 22.5 m ahead of the camera, so that less of the map is spent
    // behind it.
    const glm::vec3 centre = position + forward * shadowExtent * 0.5f;
    const glm::mat4 lightViewProjection =
        glm::orthoLH_NO(-shadowExtent, shadowExtent, -shadowExtent, shadowExtent, 1.0f, 400.0f) *
        glm::lookAtLH(centre + toSun * 200.0f, centre, UpFor(toSun));
    // The quality setting can only take shadows away: a light that has them off keeps them off.
    const bool shadows = (light ? light->shadows : true) && shadowsAllowed;
    glEnable(GL_DEPTH_TEST);
    if (shadows) {
        glBindFramebuffer(GL_FRAMEBUFFER, shadowFbo);
        glViewport(0, 0, shadowSize, shadowSize);
        glClear(GL_DEPTH_BUFFER_BIT);
        glEnable(GL_POLYGON_OFFSET_FILL);
        // Pushes the stored depths slightly away from the light, or lit surfaces would shadow
        // themselves in stripes.
        glPolygonOffset(2.0f, 4.0f);
        depthProgram.Use();
        depthProgram.Set("lightViewProjection", lightViewProjection);
        // The huge limit turns off the fog distance, which has no meaning in this pass.
        DrawBatches(items, lightViewProjection, true, position, 1e9f);
        glDisable(GL_POLYGON_OFFSET_FILL);
        // Not always the window: the frame may be going to a scaled target.
        glBindFramebuffer(GL_FRAMEBUFFER, outputFramebuffer);
    }

    glViewport(0, 0, width, height);
    // Fog is full at the far plane or before it, so things fade out instead of being cut off
    // there.
    const float fogEnd = std::min(air.fogEnd, farClip);
    // Also makes the mesh program current again after the depth pass, so it has to come before the
    // matrix below and DrawBatches.
    SetLighting(engine, lastViewProjection, position, shadows, air.fogStart, fogEnd);
    meshProgram.Set("lightViewProjection", lightViewProjection);
    DrawBatches(items, lastViewProjection, false, position, fogEnd);

    // The sky goes behind everything, drawn last only where nothing else was.
    glDepthFunc(GL_LEQUAL);
    // Stays off until the particles are done, so that neither sky nor particles hide anything. The
    // less-or-equal test lets the sky pass where depth still has its cleared value of 1.
    glDepthMask(GL_FALSE);
    skyProgram.Use();
    skyProgram.Set("inverseViewProjection", glm::inverse(lastViewProjection));
    skyProgram.Set("skyColor", air.skyColor);
    skyProgram.Set("horizonColor", air.horizonColor);
    skyProgram.Set("groundColor", glm::mix(glm::vec3(0.33f, 0.45f, 0.28f), air.fogColor, 0.45f));
    skyProgram.Set("toSun", glm::normalize(toSun));
    glBindVertexArray(skyVao);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
    glDepthFunc(GL_LESS);
    lastCounts.drawCalls += 1;

    // Particles over everything drawn, hidden by what stands before them, hiding nothing.
    if (std::vector<Item> particles = CollectParticles(engine, position, eye.right(), eye.up()); !particles.empty()) {
        // The sky program is current by now, so the mesh program and its lighting are set up
        // again.
        SetLighting(engine, lastViewProjection, position, shadows, air.fogStart, fogEnd);
        meshProgram.Set("lightViewProjection", lightViewProjection);
        DrawBatches(std::move(particles), lastViewProjection, false, position, fogEnd);
    }
    // The depth clear of the next frame obeys this mask; left off, old depths would remain.
    glDepthMask(GL_TRUE);
}

// Makes the mesh program current and sets everything it needs except lightViewProjection, which
// each caller sets afterwards, and uvScale, which DrawBatches sets per batch.
void SceneRenderer::SetLighting(const Engine& engine, const glm::mat4& viewProjection, const glm::vec3& eye,
                                bool shadows, float fogStart, float fogEnd) {
    const Light* light = engine.FindObjectOfType<Light>();
    const Atmosphere defaults;
    const Atmosphere* found = engine.FindObjectOfType<Atmosphere>();
    const Atmosphere& air = found ? *found : defaults;
    const glm::vec3 toSun = light ? -light->transform().forward() : glm::normalize(glm::vec3(-0.4f, 0.8f, -0.45f));
    glEnable(GL_BLEND);
    // Blending is on for opaque things too: with an alpha of 1 the new colour simply replaces the
    // old.
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    meshProgram.Use();
    meshProgram.Set("viewProjection", viewProjection);
    meshProgram.Set("toLight", glm::normalize(toSun));
    // The intensity scales the sun's colour only, not the ambient light.
    meshProgram.Set("lightColor", light ? light->color * light->intensity : Light().color);
    meshProgram.Set("ambientColor", light ? light->ambientColor : Light().ambientColor);
    meshProgram.Set("fogColor", air.fogColor);
    meshProgram.Set("fogStart", fogStart);
    meshProgram.Set("fogEnd", fogEnd);
    meshProgram.Set("cameraPosition", eye);
    meshProgram.Set("shadowsOn", shadows ? 1.0f : 0.0f);
    meshProgram.Set("mainTexture", 0);
    meshProgram.Set("shadowMap", 1);
    // Leaves unit 1 active; DrawBatches selects unit 0 before it binds each batch's picture.
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, shadowTexture);
}

// Draws the scene from straight above into one rectangle of the bound framebuffer. The radius
// covers both the width and the height, so a square rectangle keeps shapes true. The counts add to
// those of the last Draw.
void SceneRenderer::DrawTopDown(Engine& engine, const ScreenRect& rect, int height, const glm::vec3& centre,
                                float radius) {
    // The rectangle is measured from the top and OpenGL from the bottom: in a height of 720, y 10
    // with a height of 200 becomes 510.
    const int x = int(rect.x), y = int(height - rect.y - rect.height), w = int(rect.width), h = int(rect.height);
    glViewport(x, y, w, h);
    // A clear ignores the viewport, so without the scissor it would wipe the whole frame.
    glEnable(GL_SCISSOR_TEST);
    glScissor(x, y, w, h);
    glClearColor(0.16f, 0.2f, 0.16f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // With the depth range of 1 to 400 m, this takes in heights from 199 m above the centre to 200
    // m below it. World +z points to the top of the map.
    const glm::vec3 eye = centre + glm::vec3(0, 200, 0);
    const glm::mat4 viewProjection = glm::orthoLH_NO(-radius, radius, -radius, radius, 1.0f, 400.0f) *
                                     glm::lookAtLH(eye, centre, glm::vec3(0, 0, 1));
    glEnable(GL_DEPTH_TEST);
    // Fog starting a million metres away is no fog, and shadows are off because the shadow map was
    // fitted to the main camera.
    SetLighting(engine, viewProjection, eye, false, 1e6f, 2e6f);
    meshProgram.Set("lightViewProjection", glm::mat4(1.0f));
    // Distances are taken from the centre on the ground. From the eye 200 m up, the small-thing
    // limit would remove a 1 m box everywhere.
    DrawBatches(Collect(engine), viewProjection, false, centre, 1e9f);
    // Left on, the scissor would clip whatever is drawn after the map.
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_DEPTH_TEST);
}
