// Tells the window which of the driving screen's controls its keys and focus loss
// press: the button that asks the in-level screens for "Pause" (or "Resume" when the
// pause screen is up), a button that changes the camera, the offered reset and the horn.
#include "driving/Horn.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "ui/Button.h"
#include "ui/GameButtons.h"

namespace {
// Searches depth first, an object before its children and children in list order, and returns the
// first clickable button with a matching binding. An inactive object ends the search for its whole
// subtree, while a button that can't be clicked is passed over and its children are still
// searched.
template <class Match>
Button* FindButton(const GameObject& object, const Match& match) {
    if (!object.activeInHierarchy()) return nullptr;
    if (Button* button = object.GetComponent<Button>(); button && button->IsClickable()) {
        for (const auto& binding : button->onClick.bindings) {
            if (match(binding)) return button;
        }
    }
    for (const auto& child : object.children()) {
        if (Button* found = FindButton(*child, match)) return found;
    }
    return nullptr;
}

template <class Match>
Button* FindActiveButton(const Engine& engine, const Match& match) {
    Scene* scene = engine.scenes.activeScene();
    if (!scene) return nullptr;
    for (const auto& root : scene->roots()) {
        if (Button* found = FindButton(*root, match)) return found;
    }
    return nullptr;
}

// Matches a button bound to the in-level screens' entry point with `name`.
auto ScreenButton(const char* name) {
    return [name](const BindingList::Binding& b) {
        return b.operation == "ButtonInput" && b.arg && b.arg->IsString() && b.arg->AsString() == name;
    };
}

const bool hooked = [] {
    GameButtons::pause = [](Engine& engine) { return FindActiveButton(engine, ScreenButton("Pause")); };
    GameButtons::resume = [](Engine& engine) { return FindActiveButton(engine, ScreenButton("Resume")); };
    GameButtons::reset = [](Engine& engine) {
        return FindActiveButton(
            engine, [](const BindingList::Binding& b) { return b.typeName == "TruckReset" && b.operation == "Reset"; });
    };
    GameButtons::camera = [](Engine& engine) {
        return FindActiveButton(
            engine, [](const BindingList::Binding& b) { return b.operation.find("Camera") != std::string::npos; });
    };
    GameButtons::horn = [](Engine& engine) -> GameObject* {
        Horn* horn = engine.FindObjectOfType<Horn>();
        return horn ? &horn->gameObject() : nullptr;
    };
    return true;
}();
}  // namespace
