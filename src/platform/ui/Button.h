#pragma once
#include "engine/BindingList.h"
#include "engine/Component.h"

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
class Button : public Component {
public:
    BindingList onClick;
    bool interactable = true;

    // Empty when the button can be clicked now, otherwise why not ("not interactable").
    std::string WhyNotClickable() const;
    bool IsClickable() const { return WhyNotClickable().empty(); }

    // Calls the listeners now when clickable; returns whether it did.
    bool Click();
    // Queues a click for the engine's input/UI phase; it is checked for clickability then.
    void Press();
};
