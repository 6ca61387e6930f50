/*
 * Walks the active objects of the active scene and then the persistent one, parents before
 * children, and visits those at or below a Canvas. PointerInput's hit test depends on this order,
 * since it keeps the last match.
 */
#include "UiWalk.h"

#include "Canvas.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"

namespace {
using Visit = std::function<void(GameObject&, const ScreenRect&)>;

void VisitUnder(GameObject& object, glm::vec2 screenSize, bool underCanvas, const Visit& visit) {
    if (!object.activeInHierarchy()) return;
    // Objects above a Canvas are not visited, but their children are still searched for one.
    const bool canvasHere = underCanvas || object.GetComponent<Canvas>() != nullptr;
    if (canvasHere) {
        if (const std::optional<ScreenRect> rect = UILayout::ScreenRectOf(object, screenSize)) visit(object, *rect);
    }
    for (const auto& child : object.children()) VisitUnder(*child, screenSize, canvasHere, visit);
}
}  // namespace

void ForEachUiObject(Engine& engine, glm::vec2 screenSize, const Visit& visit) {
    for (Scene* scene : {engine.scenes.activeScene(), &engine.scenes.persistentScene()}) {
        if (!scene) continue;
        for (const auto& root : scene->roots()) VisitUnder(*root, screenSize, false, visit);
    }
}
