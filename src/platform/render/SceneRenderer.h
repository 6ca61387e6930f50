#pragma once
#include "GlProgram.h"
#include "ui/UILayout.h"

#include <glm/glm.hpp>

#include <map>
#include <memory>
#include <string>
#include <vector>

class Camera;
class Engine;
class MeshRenderer;
class TextureCache;

// Draws the 3D part of a frame: the sky, then every enabled MeshRenderer on an
// active object of the loaded scenes through the main camera, lit by the scene's
// Light (shadows from a depth map of the sun) over its ambient light and fogged by
// its Atmosphere. Meshes on the object of a DrawnPoseSource (a wheel) or below it follow its drawn
// pose. Nothing but the sky is drawn when there is no main camera.
class SceneRenderer {
public:
    explicit SceneRenderer(TextureCache& textures);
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

private:
    struct GpuMesh {
        unsigned vao = 0, vbo = 0;
        int count = 0;
    };
    struct Item {
        const MeshRenderer* renderer;
        glm::mat4 model;
    };
    const GpuMesh& MeshOf(const std::string& name);
    std::vector<Item> Collect(Engine& engine);
    void DrawShadows(const std::vector<Item>& items, const glm::mat4& lightViewProjection);
    void DrawItems(const std::vector<Item>& items);
    void SetLighting(const Engine& engine, const glm::mat4& viewProjection, const glm::vec3& eye, bool shadows,
                     float fogStart, float fogEnd);

    TextureCache& textures;
    GlProgram meshProgram, depthProgram, skyProgram;
    std::map<std::string, GpuMesh> meshes;
    unsigned shadowFbo = 0, shadowTexture = 0, skyVao = 0;
    glm::mat4 lastViewProjection{1.0f};
    bool reportedMesh = false;
};
