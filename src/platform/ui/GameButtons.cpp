#include "GameButtons.h"

#include "Button.h"

bool GameButtons::Press(const std::function<Button*()>& hook) {
    Button* button = hook ? hook() : nullptr;
    if (!button || !button->IsClickable()) return false;
    button->Press();
    return true;
}

bool GameButtons::PressPauseKey() { return Press(resume) || Press(pause); }
