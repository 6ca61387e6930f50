#include "Template.h"

#include "DevLog.h"
#include "Engine.h"
#include "Scene.h"
#include "SceneBuilder.h"

GameObject* Template::Instantiate(GameObject* parent) const {
    if (!def) {
        DevLog::Error("Instantiate: empty template");
        return nullptr;
    }
    Engine& engine = parent ? parent->engine() : Engine::Current();
    Scene* target = parent ? &parent->scene() : engine.scenes.activeScene();
    if (!target) target = &engine.scenes.persistentScene();

    // Built aside first, so the copy is complete before any of its hooks run.
    Scene staging(engine, "instantiate " + name, -1);
    std::vector<std::string> errors;
    SceneBuilder builder("template " + name, errors);
    GameObject* root = builder.Create(*def, staging);
    ResolveContext context = ResolveContext::Runtime();
    context.root = root;
    builder.ApplyFields(context);
    if (!errors.empty()) {
        DevLog::Error("Instantiate: " + errors.front());
        return nullptr;
    }
    root->MoveTo(*target, parent);
    return root;
}
