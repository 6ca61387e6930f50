/*
 * Turns each change from focused to unfocused into at most one press of the pause button.
 */
#include "AppFocus.h"

#include "GameButtons.h"
#include "engine/DevLog.h"

void AppFocus::Lost() {
    if (!hasFocus) return;
    hasFocus = false;
    if (GameButtons::Press(engine, GameButtons::pause)) DevLog::Info("Window lost the focus: the game pauses");
}

void AppFocus::Gained() { hasFocus = true; }
