#include "SceneRenderer.h"

#include "Atmosphere.h"
#include "Camera.h"
#include "Light.h"
#include "MeshRenderer.h"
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

namespace {
constexpr int shadowSize = 2048;
constexpr float shadowExtent = 45.0f;  // metres from the shadowed area's centre to its edge

// The drawn pose a mesh hangs on (a wheel's): its own object's or an ancestor's, else null.
const DrawnPoseSource* PoseAbove(const GameObject& object) {
    for (const GameObject* o = &object; o; o = o->parent()) {
        if (const auto* source = o->GetComponent<DrawnPoseSource>(); source && source->isActiveAndEnabled()) {
            return source;
        }
    }
    return nullptr;
}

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
    if (!object.activeInHierarchy()) return;
    for (const MeshRenderer* m : object.GetComponents<MeshRenderer>()) {
        if (m->enabled() && !m->IsDestroying()) out.push_back(m);
    }
    for (const auto& child : object.children()) CollectUnder(*child, out);
}

glm::vec3 UpFor(const glm::vec3& direction) {
    return std::abs(direction.y) > 0.99f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
}
}  // namespace

SceneRenderer::SceneRenderer(TextureCache& textures)
    : textures(textures),
      meshProgram(Shaders::meshVertex, Shaders::meshFragment),
      depthProgram(Shaders::depthVertex, Shaders::depthFragment),
      skyProgram(Shaders::skyVertex, Shaders::skyFragment) {
    glGenVertexArrays(1, &skyVao);
    glGenTextures(1, &shadowTexture);
    glBindTexture(GL_TEXTURE_2D, shadowTexture);
    // 24-bit depth is given as unsigned integers: the one type both GL 3.3 and ES 3.0 take.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, shadowSize, shadowSize, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT,
                 nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glGenFramebuffers(1, &shadowFbo);
    glBindFramebuffer(GL_FRAMEBUFFER, shadowFbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, shadowTexture, 0);
    glDrawBuffer(GL_NONE);
    glReadBuffer(GL_NONE);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

SceneRenderer::~SceneRenderer() {
    for (auto& [name, mesh] : meshes) {
        glDeleteBuffers(1, &mesh.vbo);
        glDeleteVertexArrays(1, &mesh.vao);
    }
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

const SceneRenderer::GpuMesh& SceneRenderer::MeshOf(const std::string& name) {
    if (auto it = meshes.find(name); it != meshes.end()) return it->second;
    std::vector<MeshVertex> vertices = PrimitiveMesh(name);
    if (vertices.empty()) {
        if (!reportedMesh) DevLog::Warn("MeshRenderer mesh \"{}\": no such simple shape; drawn as a Box", name);
        reportedMesh = true;
        vertices = PrimitiveMesh("Box");
    }
    GpuMesh mesh;
    mesh.count = static_cast<int>(vertices.size());
    glGenVertexArrays(1, &mesh.vao);
    glGenBuffers(1, &mesh.vbo);
    glBindVertexArray(mesh.vao);
    glBindBuffer(GL_ARRAY_BUFFER, mesh.vbo);
    glBufferData(GL_ARRAY_BUFFER, vertices.size() * sizeof(MeshVertex), vertices.data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), (void*)offsetof(MeshVertex, position));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), (void*)offsetof(MeshVertex, normal));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), (void*)offsetof(MeshVertex, uv));
    glBindVertexArray(0);
    return meshes[name] = mesh;
}

std::vector<SceneRenderer::Item> SceneRenderer::Collect(Engine& engine) {
    std::vector<const MeshRenderer*> found;
    for (Scene* scene : {engine.scenes.activeScene(), &engine.scenes.persistentScene()}) {
        if (!scene) continue;
        for (const auto& root : scene->roots()) CollectUnder(*root, found);
    }
    std::vector<Item> items;
    for (const MeshRenderer* m : found) {
        const glm::mat4 model =
            WorldOf(m->gameObject()) * glm::scale(glm::mat4(1.0f), PrimitiveScale(m->mesh, m->size));
        items.push_back({m, model});
    }
    return items;
}

void SceneRenderer::DrawShadows(const std::vector<Item>& items, const glm::mat4& lightViewProjection) {
    glBindFramebuffer(GL_FRAMEBUFFER, shadowFbo);
    glViewport(0, 0, shadowSize, shadowSize);
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(2.0f, 4.0f);
    depthProgram.Use();
    depthProgram.Set("lightViewProjection", lightViewProjection);
    for (const Item& item : items) {
        const GpuMesh& mesh = MeshOf(item.renderer->mesh);
        depthProgram.Set("model", item.model);
        glBindVertexArray(mesh.vao);
        glDrawArrays(GL_TRIANGLES, 0, mesh.count);
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void SceneRenderer::DrawItems(const std::vector<Item>& items) {
    for (const Item& item : items) {
        const MeshRenderer& m = *item.renderer;
        const Material* material = m.materials.empty() ? nullptr : &m.materials.front();
        const glm::vec4 tint = m.color * (material ? material->color : glm::vec4(1.0f));
        const bool textured = material && !material->mainTexture.empty();
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, textured ? textures.Get(material->mainTexture) : textures.White());
        meshProgram.Set("model", item.model);
        meshProgram.Set("color", tint);
        // A textured plane repeats its picture every 4 m; other shapes show it once a face.
        meshProgram.Set("uvScale", m.mesh == "Plane" ? glm::vec2(m.size.x, m.size.z) / 4.0f : glm::vec2(1.0f));
        const GpuMesh& mesh = MeshOf(m.mesh);
        glBindVertexArray(mesh.vao);
        glDrawArrays(GL_TRIANGLES, 0, mesh.count);
    }
}

void SceneRenderer::Draw(Engine& engine, int width, int height) {
    const Light* light = engine.FindObjectOfType<Light>();
    const Atmosphere defaults;
    const Atmosphere* found = engine.FindObjectOfType<Atmosphere>();
    const Atmosphere& air = found ? *found : defaults;
    const Camera* camera = Camera::Main(engine);

    glViewport(0, 0, width, height);
    glClearColor(air.horizonColor.r, air.horizonColor.g, air.horizonColor.b, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    lastViewProjection = glm::mat4(1.0f);
    if (!camera) return;

    const Transform& eye = camera->transform();
    const glm::vec3 position = eye.position(), forward = eye.forward();
    const glm::mat4 view = glm::lookAtLH(position, position + forward, eye.up());
    const float aspect = float(width) / float(std::max(height, 1));
    const glm::mat4 projection =
        glm::perspectiveLH_NO(glm::radians(camera->fieldOfView), aspect, camera->nearClipPlane, camera->farClipPlane);
    lastViewProjection = projection * view;

    glDisable(GL_DEPTH_TEST);
    skyProgram.Use();
    skyProgram.Set("inverseViewProjection", glm::inverse(lastViewProjection));
    skyProgram.Set("skyColor", air.skyColor);
    skyProgram.Set("horizonColor", air.horizonColor);
    skyProgram.Set("groundColor", air.fogColor * 0.8f);
    glBindVertexArray(skyVao);
    glDrawArrays(GL_TRIANGLES, 0, 3);

    const std::vector<Item> items = Collect(engine);
    const glm::vec3 toSun = light ? -light->transform().forward() : glm::normalize(glm::vec3(-0.4f, 0.8f, -0.45f));
    const glm::vec3 centre = position + forward * shadowExtent * 0.5f;
    const glm::mat4 lightViewProjection =
        glm::orthoLH_NO(-shadowExtent, shadowExtent, -shadowExtent, shadowExtent, 1.0f, 400.0f) *
        glm::lookAtLH(centre + toSun * 200.0f, centre, UpFor(toSun));
    const bool shadows = light ? light->shadows : true;
    glEnable(GL_DEPTH_TEST);
    if (shadows) DrawShadows(items, lightViewProjection);

    glViewport(0, 0, width, height);
    SetLighting(engine, lastViewProjection, position, shadows, air.fogStart, air.fogEnd);
    meshProgram.Set("lightViewProjection", lightViewProjection);
    DrawItems(items);
    glBindVertexArray(0);
}

void SceneRenderer::SetLighting(const Engine& engine, const glm::mat4& viewProjection, const glm::vec3& eye,
                                bool shadows, float fogStart, float fogEnd) {
    const Light* light = engine.FindObjectOfType<Light>();
    const Atmosphere defaults;
    const Atmosphere* found = engine.FindObjectOfType<Atmosphere>();
    const Atmosphere& air = found ? *found : defaults;
    const glm::vec3 toSun = light ? -light->transform().forward() : glm::normalize(glm::vec3(-0.4f, 0.8f, -0.45f));
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    meshProgram.Use();
    meshProgram.Set("viewProjection", viewProjection);
    meshProgram.Set("toLight", glm::normalize(toSun));
    meshProgram.Set("lightColor", light ? light->color * light->intensity : Light().color);
    meshProgram.Set("ambientColor", light ? light->ambientColor : Light().ambientColor);
    meshProgram.Set("fogColor", air.fogColor);
    meshProgram.Set("fogStart", fogStart);
    meshProgram.Set("fogEnd", fogEnd);
    meshProgram.Set("cameraPosition", eye);
    meshProgram.Set("shadowsOn", shadows ? 1.0f : 0.0f);
    meshProgram.Set("mainTexture", 0);
    meshProgram.Set("shadowMap", 1);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, shadowTexture);
}

void SceneRenderer::DrawTopDown(Engine& engine, const ScreenRect& rect, int height, const glm::vec3& centre,
                                float radius) {
    const int x = int(rect.x), y = int(height - rect.y - rect.height), w = int(rect.width), h = int(rect.height);
    glViewport(x, y, w, h);
    glEnable(GL_SCISSOR_TEST);
    glScissor(x, y, w, h);
    glClearColor(0.16f, 0.2f, 0.16f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    const glm::vec3 eye = centre + glm::vec3(0, 200, 0);
    const glm::mat4 viewProjection = glm::orthoLH_NO(-radius, radius, -radius, radius, 1.0f, 400.0f) *
                                     glm::lookAtLH(eye, centre, glm::vec3(0, 0, 1));
    glEnable(GL_DEPTH_TEST);
    SetLighting(engine, viewProjection, eye, false, 1e6f, 2e6f);
    meshProgram.Set("lightViewProjection", glm::mat4(1.0f));
    DrawItems(Collect(engine));
    glBindVertexArray(0);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_DEPTH_TEST);
}
