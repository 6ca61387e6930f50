/*
 * Shows the current controls as text and passes change requests to the engine's KeyRebinder
 * service, which holds the bindings. The panel keeps only what it last drew, a version and a
 * waiting flag, and Refresh compares these each frame to rewrite texts only after a change.
 */
#include "KeyBindingsPanel.h"

#include "engine/Engine.h"
#include "engine/TypeTable.h"
#include "ui/Text.h"
#include "vehicle/KeyRebinder.h"

namespace {
const auto table = TypeTable<KeyBindingsPanel>("KeyBindingsPanel")
                       .Field("keys", &KeyBindingsPanel::keys)
                       .Field("prompt", &KeyBindingsPanel::prompt)
                       .Operation("Change", &KeyBindingsPanel::Change)
                       .Operation("Show", &KeyBindingsPanel::Show);

// Of several pad buttons only the first is shown. An action with no key and pad button "a" gives
// "- / pad a".
std::string Describe(const InputBindings::Binding& b) {
    std::string out;
    for (const std::string& key : b.keys) out += (out.empty() ? "" : " or ") + key;
    if (out.empty()) out = "-";
    if (!b.pad.empty()) out += " / pad " + b.pad.front();
    return out;
}
}  // namespace

void KeyBindingsPanel::OnEnable() {
    // -1 stands for nothing drawn yet, so the texts are rewritten each time the panel opens.
    shownVersion = -1;
    Refresh();
}

void KeyBindingsPanel::Update() { Refresh(); }

void KeyBindingsPanel::Change(const std::string& action) {
    // Names are matched exactly; an unknown one falls out of the loop and changes nothing.
    for (int a = 0; a < InputBindings::actionCount; ++a) {
        if (action == InputBindings::ActionName(InputBindings::Action(a))) {
            engine().Service<KeyRebinder>().Capture(InputBindings::Action(a));
            return Refresh();
        }
    }
}

void KeyBindingsPanel::Show(bool shown) {
    if (!shown) engine().Service<KeyRebinder>().Cancel();
    gameObject().SetActive(shown);
}

void KeyBindingsPanel::Refresh() {
    KeyRebinder& rebinder = engine().Service<KeyRebinder>();
    const auto waiting = rebinder.capturing();
    if (rebinder.version() == shownVersion && waiting.has_value() == shownWaiting) return;
    shownVersion = rebinder.version();
    shownWaiting = waiting.has_value();
    // Both limits matter: a scene may list fewer texts than there are actions, or more.
    for (int a = 0; a < InputBindings::actionCount && a < int(keys.size()); ++a) {
        if (Text* text = keys[a].Get()) text->text = Describe(rebinder.bindings()[InputBindings::Action(a)]);
    }
    if (Text* text = prompt.Get()) {
        text->text = waiting ? std::string("Press a key or pad button for ") + InputBindings::ActionName(*waiting) +
                                   " (Esc keeps it)"
                             : "Change a control: press its button, then the key";
    }
}
