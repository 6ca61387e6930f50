#pragma once
#include "PrimitiveMesh.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// A glTF 2.0 model read into memory: its node tree with names, its meshes (each of
// one or more primitives, triangles with their own material), its materials (base
// colour factor and texture) and its node animations. Lengths are metres, angles
// radians, times seconds. Nothing here needs a GL context; the renderer uploads it.
class Model {
public:
    struct Image {
        int width = 0, height = 0;
        std::vector<unsigned char> rgba;  // rows top first
    };
    struct Material {
        std::string name;
        glm::vec4 baseColor{1.0f};  // linear RGBA factor
        int image = -1;             // base colour texture, -1 for none
        glm::vec3 emissive{0.0f};
    };
    struct Primitive {
        std::vector<MeshVertex> vertices;
        std::vector<uint32_t> indices;  // triangles
        int material = -1;              // -1: plain white
    };
    struct Mesh {
        std::string name;
        std::vector<Primitive> primitives;
        glm::vec3 boundsMin{0.0f}, boundsMax{0.0f};  // of every primitive, in the mesh's own space
    };
    struct NodePose {
        glm::vec3 translation{0.0f};
        glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
        glm::vec3 scale{1.0f};
        glm::mat4 Matrix() const;
    };
    struct Node {
        std::string name;
        int parent = -1;
        std::vector<int> children;
        int mesh = -1;
        NodePose pose;  // local, at rest
    };
    enum class Path {
        Translation,
        Rotation,
        Scale
    };
    enum class Interpolation {
        Linear,
        Step
    };
    struct Channel {
        int node = 0;
        Path path = Path::Translation;
        Interpolation interpolation = Interpolation::Linear;
        std::vector<float> times;       // ascending
        std::vector<glm::vec4> values;  // xyz, or a quaternion's xyzw; one per time
    };
    struct Animation {
        std::string name;
        float duration = 0.0f;  // the last key's time
        std::vector<Channel> channels;
    };

    std::string file;  // where it was read from, for messages
    std::vector<Node> nodes;
    std::vector<int> roots;
    std::vector<Mesh> meshes;
    std::vector<Material> materials;
    std::vector<Image> images;
    std::vector<Animation> animations;
    std::vector<glm::mat4> restWorld;  // each node to the model's space, at rest

    // Reads a .glb file. Null with `error` naming the file and the reason
    // when it is missing, malformed, or uses what this game does not draw (a mesh that
    // is not triangles, a texture that is not PNG, a node cycle).
    static std::shared_ptr<const Model> Load(const std::string& path, std::string& error);
    // As Load, read once for every caller of the process.
    static std::shared_ptr<const Model> Shared(const std::string& path, std::string& error);

    int FindNode(std::string_view name) const;  // -1 when there is none
    const Animation* FindAnimation(std::string_view name) const;

    // Every node's local pose at rest, then with `animation` applied at `time` seconds
    // (clamped to the animation's keys; a looping caller wraps time itself).
    std::vector<NodePose> RestPoses() const;
    void Apply(const Animation& animation, float time, std::vector<NodePose>& poses) const;
    // Each node's transform to the model's space from the local poses.
    std::vector<glm::mat4> WorldMatrices(const std::vector<NodePose>& poses) const;
};
