/*
 * Decides whether a click may reach the listeners and which colour shows the state. Direct and
 * queued clicks both end in Click, so they pass the same test.
 */
#include "Button.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/TypeTable.h"

namespace {
const auto table = TypeTable<Button>("Button")
                       .Field("onClick", &Button::onClick)
                       .Field("interactable", &Button::interactable)
                       .Field("normalColor", &Button::normalColor)
                       .Field("highlightedColor", &Button::highlightedColor)
                       .Field("pressedColor", &Button::pressedColor)
                       .Field("disabledColor", &Button::disabledColor)
                       .Reading("hovered", &Button::hovered)
                       .Reading("pressed", &Button::pressed)
                       .Operation("Click", &Button::Click);
}

std::string Button::WhyNotClickable() const {
    // The first failing test gives the reason, so an inactive button that is also disabled reports
    // only "inactive in the hierarchy".
    if (!gameObject().activeInHierarchy()) return "inactive in the hierarchy";
    if (!enabled()) return "disabled";
    if (!interactable) return "not interactable";
    return {};
}

bool Button::Click() {
    if (!IsClickable()) return false;
    onClick.Invoke();
    return true;
}

void Button::Press() {
    Ref<Button> self(this);
    // The callback holds a Ref instead of `this` and drops the click when Get returns null by the
    // time it runs.
    engine().Post([self] {
        if (Button* button = self.Get()) button->Click();
    });
}

glm::vec4 Button::Tint() const {
    // The order ranks the states: a button both pressed and hovered gets pressedColor.
    if (!interactable) return disabledColor;
    if (pressed) return pressedColor;
    return hovered ? highlightedColor : normalColor;
}
