#pragma once
#include "GlProgram.h"
#include "ui/UILayout.h"

#include <glm/glm.hpp>

#include <map>
#include <memory>
#include <string>
#include <vector>

class Engine;
class GameObject;
class MeshRenderer;
class Model;
class TextureCache;

// Draws the 3D part of a frame: the sky, then every enabled MeshRenderer on an
// active object of the loaded scenes through the main camera, lit by the scene's
// Light (shadows from a depth map of the sun) over its ambient light and fogged by
// its Atmosphere. Meshes on the object of a DrawnPoseSource (a wheel) or below it follow its drawn
// pose. Nothing but the sky is drawn when there is no main camera.
// What lies outside the camera's view (or the sun's shadow box) is not drawn; every
// copy of one mesh in one material is drawn with a single instanced call. The live
// particles of every ParticleEmitter go last, over the sky, as soft see-through quads of
// one instanced call that write no depth.
class SceneRenderer {
public:
    explicit SceneRenderer(TextureCache& textures, std::string contentDir);
    ~SceneRenderer();

    // False with a message when the driver refused a shader.
    bool ok(std::string& error) const;
    void Draw(Engine& engine, int width, int height);
    // The meshes seen from straight above `centre`, `radius` metres to each side,
    // north (+z) up, into `rect` of a window `height` pixels tall (unlit by shadows,
    // without fog).
    void DrawTopDown(Engine& engine, const ScreenRect& rect, int height, const glm::vec3& centre, float radius);

    // How the last frame looked through its camera; identity without one.
    const glm::mat4& viewProjection() const { return lastViewProjection; }

    // What the last Draw sent to the driver (shadow and scene passes together).
    struct Counts {
        int drawCalls = 0;
        long triangles = 0;
    };
    const Counts& counts() const { return lastCounts; }

    // Off: no sun shadows; `drawDistance` metres caps how far the camera sees.
    bool shadowsAllowed = true;
    float drawDistance = 1e9f;
    // The framebuffer Draw draws into (0: the window's).
    unsigned outputFramebuffer = 0;

private:
    struct GpuMesh {
        unsigned vao = 0, vbo = 0, ebo = 0;
        int indexCount = 0;
        glm::vec3 centre{0.0f};  // of the bounding sphere, in the mesh's space
        float radius = 0.0f;
        bool castsShadow = true;
    };
    struct GpuModel {
        std::vector<std::vector<GpuMesh>> meshes;  // per mesh, per primitive
        std::vector<unsigned> images;
    };
    // One mesh drawn once: the key it is grouped under and its instance data.
    struct Item {
        const GpuMesh* mesh;
        unsigned texture;
        glm::vec2 uvScale;
        glm::mat4 model;
        glm::vec4 color, emissive;
    };
    const GpuMesh& MeshOf(const std::string& name);
    GpuModel& ModelOf(const std::shared_ptr<const Model>& model);
    GpuMesh Upload(const std::vector<struct MeshVertex>& vertices, const std::vector<uint32_t>& indices);
    void CollectModel(const MeshRenderer& m, const glm::mat4& world, std::vector<Item>& out);
    std::vector<Item> Collect(Engine& engine);
    // Every live particle as a quad, facing the camera (`right`, `up`, `toEye` of its view)
    // or lying flat, farthest from `eye` first.
    std::vector<Item> CollectParticles(Engine& engine, const glm::vec3& eye, const glm::vec3& right,
                                       const glm::vec3& up);
    // Draws what of `items` lies in the view and within `farthest` metres of `eye`.
    void DrawBatches(std::vector<Item> items, const glm::mat4& viewProjection, bool depthOnly, const glm::vec3& eye,
                     float farthest);
    void SetLighting(const Engine& engine, const glm::mat4& viewProjection, const glm::vec3& eye, bool shadows,
                     float fogStart, float fogEnd);

    TextureCache& textures;
    std::string contentDir;
    GlProgram meshProgram, depthProgram, skyProgram;
    std::map<std::string, GpuMesh> meshes;
    std::map<const Model*, GpuModel> models;
    std::vector<std::shared_ptr<const Model>> keptModels;  // alive while their GPU copies are
    unsigned shadowFbo = 0, shadowTexture = 0, skyVao = 0, instanceVbo = 0, puffTexture = 0;
    glm::mat4 lastViewProjection{1.0f};
    Counts lastCounts;
    bool reportedMesh = false;
};
