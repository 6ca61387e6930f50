#pragma once
#include "engine/BindingList.h"
#include "engine/Component.h"

#include <glm/glm.hpp>

#include <string>

// A UI button. A click calls every listener of `onClick` (scene bindings first, then
// listeners added in code), but only while the button is clickable: interactable,
// enabled and active in the hierarchy.
//
// A press from the window or an input source (`Press`) is delivered in the next
// input/UI phase of the frame, like every UI event; `Click` acts at once (scenario
// `click`, tests). Scene form:
//   { "type": "Button", "interactable": true,
//     "onClick": [{ "target": "/Canvas/TopBar", "call": "TopBar.ButtonClicked", "arg": "Gift" }] }
// The window tints the button's Image by the colour of its state (RGBA multipliers):
// `normalColor`, `highlightedColor` under the pointer, `pressedColor` held down,
// `disabledColor` while not interactable. `hovered` and `pressed` are readings the
// pointer keeps.
class Button : public Component {
public:
    BindingList onClick;
    bool interactable = true;
    glm::vec4 normalColor{1.0f};
    glm::vec4 highlightedColor{0.85f, 0.85f, 0.85f, 1.0f};
    glm::vec4 pressedColor{0.6f, 0.6f, 0.6f, 1.0f};
    glm::vec4 disabledColor{0.6f, 0.6f, 0.6f, 0.5f};
    bool hovered = false;
    bool pressed = false;

    // The tint of the state the button is in now.
    glm::vec4 Tint() const;

    // Empty when the button can be clicked now, otherwise why not ("not interactable").
    std::string WhyNotClickable() const;
    bool IsClickable() const { return WhyNotClickable().empty(); }

    // Calls the listeners now when clickable; returns whether it did.
    bool Click();
    // Queues a click for the engine's input/UI phase; it is checked for clickability then.
    void Press();
};
