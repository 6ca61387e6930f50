/*
 * Makes copies of a template's object tree at run time, within limits per frame and per scene.
 * Instantiate picks the target scene, charges the budget, builds the copy in a temporary scene and
 * moves it over only if no field failed. The frame's tally lives in the target Scene, so all
 * templates instantiated there share it.
 */
#include "Template.h"

#include "DevLog.h"
#include "Engine.h"
#include "Scene.h"
#include "SceneBuilder.h"

namespace {
// Counts the object itself and all its descendants: a root with two children, one of which has a
// child, gives 4.
size_t ObjectsIn(const ObjectDef& def) {
    size_t count = 1;
    for (const ObjectDef& child : def.children) count += ObjectsIn(child);
    return count;
}
}  // namespace

// Counts `count` more objects against the scene's budgets; false (logged once a frame
// for the scene) when they would not fit.
bool Template::WithinBudget(Scene& target, size_t count, long frame) const {
    Scene::InstantiatedInFrame& spent = target.instantiated;
    if (spent.frame != frame) spent = {frame, 0, false};
    std::string problem;
    // Reaching a limit exactly is allowed. A refused request is not added to the tally, so a
    // smaller template may still fit in the same frame.
    if (spent.objects + count > maxObjectsPerFrame) {
        problem = fmt::format("templates would make {} objects in one frame (at most {})", spent.objects + count,
                              maxObjectsPerFrame);
    } else if (target.ObjectCount() + count > maxObjectsPerScene) {
        problem = fmt::format("scene {} would hold {} objects (at most {})", target.name, target.ObjectCount() + count,
                              maxObjectsPerScene);
    }
    if (problem.empty()) {
        spent.objects += count;
        return true;
    }
    if (!spent.refusalLogged) DevLog::Error("Instantiate: template {} refused: {}", name, problem);
    spent.refusalLogged = true;
    return false;
}

GameObject* Template::Instantiate(GameObject& parent) const { return Instantiate(parent.engine(), &parent); }

GameObject* Template::Instantiate(Engine& engine, GameObject* parent) const {
    if (!def) {
        DevLog::Error("Instantiate: empty template");
        return nullptr;
    }
    Scene* target = parent ? &parent->scene() : engine.scenes.activeScene();
    if (!target) target = &engine.scenes.persistentScene();
    if (!WithinBudget(*target, ObjectsIn(*def), engine.clock.frameCount)) return nullptr;

    // Built aside first, so the copy is complete before any of its hooks run.
    Scene staging(engine, "instantiate " + name, -1);
    std::vector<std::string> errors;
    SceneBuilder builder("template " + name, errors);
    GameObject* root = builder.Create(*def, staging);
    ResolveContext context = ResolveContext::Runtime(engine);
    context.root = root;
    builder.ApplyFields(context);
    // Returning here destroys `staging` and the faulty copy with it; the target scene has not been
    // given any object.
    if (!errors.empty()) {
        DevLog::Error("Instantiate: " + errors.front());
        return nullptr;
    }
    // The move must happen before `staging` goes out of scope, or the returned pointer would
    // dangle.
    root->MoveTo(*target, parent);
    return root;
}
