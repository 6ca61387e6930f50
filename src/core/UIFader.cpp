#include "UIFader.h"

#include "GameController.h"
#include "Sequence.h"
#include "engine/Engine.h"
#include "engine/TypeTable.h"
#include "ui/Image.h"

namespace {
const auto table = TypeTable<UIFader>("UIFader")
                       .Field("img", &UIFader::img)
                       .Operation("Fade", &UIFader::Fade)
                       .Order(-90);  // registered before the level scripts that fade when created
}

void UIFader::Awake() { GameController::Instance(engine()).ref_UIFader = this; }

void UIFader::Fade(FADE fadeDir, float fadeDuration, float StartDelay) {
    if (!Sequence(*this).Need(&UIFader::img)) return;
    if (fadeDir == FadeOut) {
        co = StartRoutine(FadeSequence(0.0f, 1.0f, fadeDuration, StartDelay, false));
    } else if (fadeDir == FadeIn) {
        co = StartRoutine(FadeSequence(1.0f, 0.0f, fadeDuration, StartDelay, true));
    }
}

Routine UIFader::FadeSequence(float From, float To, float Duration, float StartDelay, bool DisableOnFinish) {
    const Clock& clock = engine().clock;
    co_await Wait(StartDelay);
    // A zero delay is over on the very next frame, paused or not; a fade asked for
    // during a pause must still wait for the game to resume.
    while (clock.frameTime <= 0.0f) co_await NextFrame();

    // The image may go away with its scene while we wait; the fade then simply ends.
    if (!img) co_return;
    float t = 0.0f;
    glm::vec4 colour = img->color;
    img->SetEnabled(true);
    img->color = glm::vec4(colour.r, colour.g, colour.b, From);

    while (t < 1.0f) {
        if (!img) co_return;
        img->color.a = From + (To - From) * t;
        // A paused frame adds nothing, so the fade holds still. A zero (or negative)
        // duration reaches the end at the first step.
        t = Duration > 0.0f ? t + clock.frameTime / Duration : 1.0f;
        co_await NextFrame();
    }

    if (!img) co_return;
    img->color.a = To;
    img->SetEnabled(!DisableOnFinish);
}
