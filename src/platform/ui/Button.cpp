#include "Button.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/TypeTable.h"

namespace {
const auto table = TypeTable<Button>("Button")
                       .Field("onClick", &Button::onClick)
                       .Field("interactable", &Button::interactable)
                       .Operation("Click", &Button::Click);
}

std::string Button::WhyNotClickable() const {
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
    Engine::Current().Post([self] {
        if (Button* button = self.Get()) button->Click();
    });
}
