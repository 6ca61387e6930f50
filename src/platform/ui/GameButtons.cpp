/*
 * Turns a hook's answer into a queued click, treating an unset hook like a null button.
 */
#include "GameButtons.h"

#include "Button.h"

bool GameButtons::Press(Engine& engine, const ButtonHook& hook) {
    Button* button = hook ? hook(engine) : nullptr;
    if (!button || !button->IsClickable()) return false;
    button->Press();
    return true;
}

// Short-circuiting keeps one key stroke from doing both: pause is tried only when resume pressed
// nothing.
bool GameButtons::PressPauseKey(Engine& engine) { return Press(engine, resume) || Press(engine, pause); }
