#pragma once
#include "engine/Component.h"
#include "engine/FieldTraits.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

class Image;

// Covers and uncovers the screen with a full-screen image for every scene cut.
// Registers as the registry's `ref_UIFader` when its object is created.
//
// Callers never wait on a fade: `Fade` returns at once and the fade runs as its own
// routine on the fader. Fades are neither queued nor cancelled; overlapping fades run
// side by side, each writing the alpha every frame until it ends. Everything is in
// game time, so a fade (delay and progress) stands still while the game is paused.
class UIFader : public Component {
public:
    // Held as an int so that any number cast to it is a value (and does nothing);
    // scenes, bindings and scenarios may only give 0 or 1 (EnumRange below).
    enum FADE : int {
        FadeIn = 0,
        FadeOut = 1
    };

    // The cover. Only its alpha is animated; red, green and blue stay as the scene set them.
    Ref<Image> img;
    // The last fade started. Kept, never used to stop anything.
    RoutineHandle co;

    void Awake() override;

    // FadeOut: alpha 0 -> 1, the image stays enabled (covers the scene).
    // FadeIn:  alpha 1 -> 0, then the image is disabled (no longer blocks input).
    // `fadeDuration` and `StartDelay` in seconds of game time; the delay always lasts
    // at least one frame. Any other direction, or no image, does nothing.
    void Fade(FADE fadeDir, float fadeDuration, float StartDelay);

private:
    Routine FadeSequence(float From, float To, float Duration, float StartDelay, bool DisableOnFinish);
};

template <>
struct EnumRange<UIFader::FADE> {
    static constexpr int first = UIFader::FadeIn;
    static constexpr int last = UIFader::FadeOut;
};
