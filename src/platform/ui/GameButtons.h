#pragma once
#include <functional>

class Button;
class Engine;
class GameObject;

// The game's own controls that window keys and window events press. The game sets
// these hooks once, at start-up (the platform knows no game screen); each returns the
// control of the given engine to use now, or null when there is none (no mission
// running, the screen not shown).
//   pause   the in-level pause button: Esc, and losing the window's focus
//   resume  the pause screen's resume button: Esc again while it is shown
//   camera  the change-camera button: C
//   horn    the horn control: H held down is a pointer held on it
//   reset   the offered reset of the truck onto the road: R
struct GameButtons {
    using ButtonHook = std::function<Button*(Engine&)>;
    static inline ButtonHook pause;
    static inline ButtonHook resume;
    static inline ButtonHook camera;
    static inline ButtonHook reset;
    static inline std::function<GameObject*(Engine&)> horn;

    // Presses the button a hook returns in `engine`, if it is clickable now; returns
    // whether it did.
    static bool Press(Engine& engine, const ButtonHook& hook);
    // The pause key: resumes when the pause screen is up, pauses otherwise.
    static bool PressPauseKey(Engine& engine);
};
