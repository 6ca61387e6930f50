/*
 * Picks the camera to draw through by gathering the enabled cameras of active objects, from the
 * active scene and then the persistent one, and keeping the best by tag and depth.
 */
#include "Camera.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/TypeTable.h"

namespace {
const auto table =
    TypeTable<Camera>("Camera")
        .Field("fieldOfView", &Camera::fieldOfView)
        .Field("nearClipPlane", &Camera::nearClipPlane)
        .Field("farClipPlane", &Camera::farClipPlane)
        .Field("depth", &Camera::depth)
        .Property<bool>(
            "enabled", [](const Camera& c) { return c.enabled(); }, [](Camera& c, bool v) { c.SetEnabled(v); });

// Goes parent first, then children in order; Main settles ties by this order. An inactive object
// ends the walk for its whole subtree.
void Collect(GameObject& object, std::vector<Camera*>& out) {
    if (!object.activeInHierarchy()) return;
    for (Camera* c : object.GetComponents<Camera>()) {
        if (c->enabled()) out.push_back(c);
    }
    for (auto& child : object.children()) Collect(*child, out);
}
}  // namespace

Camera* Camera::Main(const Engine& engine) {
    std::vector<Camera*> cameras;
    for (Scene* scene : {engine.scenes.activeScene(), &engine.scenes.persistentScene()}) {
        if (!scene) continue;
        for (auto& root : scene->roots()) Collect(*root, cameras);
    }
    Camera* best = nullptr;
    // The tag outweighs depth: a MainCamera at depth 0 beats an untagged camera at 5. Being
    // strict, it keeps the earlier camera on a full tie.
    auto better = [](Camera* a, Camera* b) {
        const bool aMain = a->gameObject().tag == "MainCamera", bMain = b->gameObject().tag == "MainCamera";
        if (aMain != bMain) return aMain;
        return a->depth > b->depth;
    };
    for (Camera* c : cameras) {
        if (!best || better(c, best)) best = c;
    }
    return best;
}
