#pragma once
#include <functional>

class Button;
class GameObject;

// The game's own controls that window keys and window events press. The game sets
// these hooks (the platform knows no game screen); each returns the control to use
// now, or null when there is none (no mission running, the screen not shown).
//   pause   the in-level pause button: Esc, and losing the window's focus
//   resume  the pause screen's resume button: Esc again while it is shown
//   camera  the change-camera button: C
//   horn    the horn control: H held down is a pointer held on it
//   reset   the offered reset of the truck onto the road: R
struct GameButtons {
    static inline std::function<Button*()> pause;
    static inline std::function<Button*()> resume;
    static inline std::function<Button*()> camera;
    static inline std::function<GameObject*()> horn;
    static inline std::function<Button*()> reset;

    // Presses the button a hook returns, if it is clickable now; returns whether it did.
    static bool Press(const std::function<Button*()>& hook);
    // The pause key: resumes when the pause screen is up, pauses otherwise.
    static bool PressPauseKey();
};
