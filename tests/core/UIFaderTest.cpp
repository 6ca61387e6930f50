/*
 * Steps UIFader frame by frame and checks the alpha and the enabled state of the image it covers
 * the screen with. A fade waits for its delay, enables the image at the start alpha, then moves
 * linearly to the end alpha; a fade-in also disables the image when done. Delay and progress both
 * run on game time, so a time scale of 0 holds them. Expected values follow from counting frames:
 * one for a zero delay, then 1/64 s of progress each.
 */
#include "EngineFixture.h"
#include "core/GameController.h"
#include "core/UIFader.h"
#include "ui/Image.h"

#include <algorithm>

namespace {
// 64 frames a second: every frame is exactly 1/64 s, so fade steps add up without rounding.
class UIFaderTest : public EngineFixture {
protected:
    UIFaderTest() {
        engine.SetFixedFrameRate(64);
        GameObject* cover = scene.CreateObject("Cover");
        image = cover->AddComponent<Image>();
        image->color = glm::vec4(0.2f, 0.3f, 0.4f, 0.0f);
        image->SetEnabled(false);
        fader = cover->AddComponent<UIFader>();
        fader->img = image;
        // Removes whatever the setup logged, so that error counts start from zero.
        DevLog::ClearLines();
    }
    float Alpha() const { return image->color.a; }
    long ErrorsMentioning(const std::string& text) const {
        const auto& lines = DevLog::Lines();
        return std::count_if(lines.begin(), lines.end(),
                             [&](const std::string& l) { return l.find(text) != std::string::npos; });
    }

    // Member initializers run before the constructor body, so the scene already exists when the
    // body creates the cover object in it.
    Scene& scene = NewScene("test");
    Image* image = nullptr;
    UIFader* fader = nullptr;
};
}  // namespace

TEST_F(UIFaderTest, RegistersWhenItsObjectIsCreated) {
    EXPECT_EQ(GameController::Instance(engine).ref_UIFader.Get(), fader);
}

TEST_F(UIFaderTest, StandardCutCoversInAboutASecondThenClearsOverTwoAndDisables) {
    fader->Fade(UIFader::FadeOut, 1.0f, 0.0f);
    EXPECT_FALSE(image->enabled());  // the delay lasts at least one frame, even for 0
    engine.Frame();
    EXPECT_TRUE(image->enabled());
    EXPECT_FLOAT_EQ(Alpha(), 0.0f);
    // Half of a one-second fade: 32 steps of 1/64. Another 31 give 63/64, still short of full
    // cover, and one more completes it.
    engine.RunFrames(32);
    EXPECT_FLOAT_EQ(Alpha(), 0.5f);
    engine.RunFrames(31);
    EXPECT_LT(Alpha(), 1.0f);
    engine.Frame();  // 65 frames after the call: fully covered
    EXPECT_FLOAT_EQ(Alpha(), 1.0f);
    EXPECT_TRUE(image->enabled());

    engine.RunFrames(77 - 65);  // 1.2 s after the first fade
    EXPECT_FLOAT_EQ(Alpha(), 1.0f);
    fader->Fade(UIFader::FadeIn, 2.0f, 0.0f);
    // One frame for the zero delay, then 64 steps of 1/128 each, as this fade lasts two seconds: 1
    // - 64/128 = 0.5.
    engine.RunFrames(1 + 64);
    EXPECT_FLOAT_EQ(Alpha(), 0.5f);
    EXPECT_TRUE(image->enabled());
    engine.RunFrames(64);
    EXPECT_FLOAT_EQ(Alpha(), 0.0f);
    EXPECT_FALSE(image->enabled());
    EXPECT_EQ(image->color, glm::vec4(0.2f, 0.3f, 0.4f, 0.0f));  // red, green, blue untouched
}

TEST_F(UIFaderTest, DelayLeavesTheImageAloneThenJumpsToTheStartAlpha) {
    image->color.a = 0.25f;
    fader->Fade(UIFader::FadeIn, 2.0f, 1.0f);
    // A delay of one second is 64 frames. After 63 the image still has the alpha set by hand and
    // stays disabled.
    engine.RunFrames(63);
    EXPECT_FLOAT_EQ(Alpha(), 0.25f);
    EXPECT_FALSE(image->enabled());
    engine.Frame();  // one second of game time
    EXPECT_FLOAT_EQ(Alpha(), 1.0f);
    EXPECT_TRUE(image->enabled());
    engine.RunFrames(128);
    EXPECT_FLOAT_EQ(Alpha(), 0.0f);
    EXPECT_FALSE(image->enabled());
}

TEST_F(UIFaderTest, PauseHoldsTheDelayAndTheProgress) {
    engine.clock.timeScale = 0.0f;
    fader->Fade(UIFader::FadeOut, 1.0f, 0.5f);
    engine.RunFrames(200);
    EXPECT_FALSE(image->enabled());  // requested during the pause: not started
    engine.clock.timeScale = 1.0f;
    // The half-second delay takes 32 frames and ends with the image enabled at alpha 0; the other
    // 16 add 16/64 = 0.25.
    engine.RunFrames(32 + 16);
    EXPECT_FLOAT_EQ(Alpha(), 0.25f);
    engine.clock.timeScale = 0.0f;
    engine.RunFrames(200);  // the step taken in the last moving frame shows, then nothing moves
    EXPECT_FLOAT_EQ(Alpha(), 17.0f / 64.0f);
    engine.clock.timeScale = 1.0f;
    // The first resumed frame adds nothing, since progress shows one frame late and the frame
    // before it was paused. So 47 frames lead from 17/64 to 63/64, and the 48th reaches 1.
    engine.RunFrames(47);
    EXPECT_LT(Alpha(), 1.0f);
    engine.Frame();
    EXPECT_FLOAT_EQ(Alpha(), 1.0f);
}

TEST_F(UIFaderTest, ZeroDurationJumpsOneFrameAfterTheDelay) {
    fader->Fade(UIFader::FadeOut, 0.0f, 0.0f);
    // Even with no duration the start alpha is shown for one frame before the end alpha replaces
    // it.
    engine.Frame();
    EXPECT_FLOAT_EQ(Alpha(), 0.0f);
    engine.Frame();
    EXPECT_FLOAT_EQ(Alpha(), 1.0f);
}

TEST_F(UIFaderTest, FadeWithoutDelayAskedDuringAPauseWaitsForTheResume) {
    engine.clock.timeScale = 0.0f;
    fader->Fade(UIFader::FadeOut, 0.0f, 0.0f);
    // Time does not advance here, and a delay of 0 still needs a moving frame to end, so the image
    // stays hidden for the whole pause.
    engine.RunFrames(10);
    EXPECT_FALSE(image->enabled());
    EXPECT_FLOAT_EQ(Alpha(), 0.0f);
    engine.clock.timeScale = 1.0f;
    engine.Frame();
    EXPECT_TRUE(image->enabled());
    EXPECT_FLOAT_EQ(Alpha(), 0.0f);
    engine.Frame();
    EXPECT_FLOAT_EQ(Alpha(), 1.0f);
}

TEST_F(UIFaderTest, OverlappingFadesRunSideBySideAndTheLastToEndDecides) {
    fader->Fade(UIFader::FadeOut, 1.0f, 0.0f);
    engine.RunFrames(33);
    fader->Fade(UIFader::FadeIn, 2.0f, 0.0f);  // neither queued nor cancelling the first
    // After these frames the fade-in has done 32 of its 128 steps and stands near 0.75. An alpha
    // below 1 shows that it goes on writing after the fade-out ended at 1.
    engine.RunFrames(33);                      // the fade-out has finished meanwhile
    EXPECT_TRUE(image->enabled());
    EXPECT_LT(Alpha(), 1.0f);
    // The fade-in needs 1 + 128 = 129 frames and has now had 133, so it is over and has disabled
    // the image.
    engine.RunFrames(100);
    EXPECT_FLOAT_EQ(Alpha(), 0.0f);
    EXPECT_FALSE(image->enabled());
}

TEST_F(UIFaderTest, WithoutAnImageOrWithAnUnknownDirectionNothingHappens) {
    // The cast makes a direction that is neither of the two named ones; the call must leave the
    // image disabled and its alpha unchanged.
    fader->Fade(static_cast<UIFader::FADE>(2), 1.0f, 0.0f);
    engine.RunFrames(10);
    EXPECT_FALSE(image->enabled());
    EXPECT_FLOAT_EQ(Alpha(), 0.0f);

    fader->img = nullptr;
    fader->Fade(UIFader::FadeOut, 1.0f, 0.0f);
    // The missing image is reported by the call itself, before a frame runs.
    EXPECT_EQ(ErrorsMentioning("UIFader: img"), 1);
    engine.RunFrames(10);
    EXPECT_FALSE(image->enabled());
}

TEST_F(UIFaderTest, ImageDestroyedMidFadeEndsTheFadeQuietly) {
    GameObject* other = scene.CreateObject("Other");
    Image* second = other->AddComponent<Image>();
    fader->img = second;
    fader->Fade(UIFader::FadeOut, 1.0f, 0.0f);
    engine.RunFrames(10);
    engine.Destroy(other);
    engine.RunFrames(100);
    // The reference reads null once the object is gone, and the running fade has to notice that
    // instead of writing to the image.
    EXPECT_EQ(fader->img.Get(), nullptr);
    EXPECT_TRUE(fader->co.State() == nullptr || !fader->co.IsRunning());
}

TEST_F(UIFaderTest, BindingsAndScenariosMayNameOnlyFadeInOrFadeOut) {
    const OperationInfo* fade = fader->typeInfo()->FindOperation("Fade");
    ASSERT_NE(fade, nullptr);
    std::string error;
    // Covers a value above the range, one below it, a fraction, and a number too large for a
    // 32-bit integer. Each is refused before Fade runs, which the disabled image confirms below.
    for (double direction : {2.0, -1.0, 0.5, 1e10}) {
        EXPECT_FALSE(fade->call(fader, {Value(direction), Value(1), Value(0)}, ResolveContext::Runtime(engine), error));
        EXPECT_NE(error.find("argument 1: expected integer from 0 to 1, got number"), std::string::npos) << error;
    }
    engine.RunFrames(10);
    EXPECT_FALSE(image->enabled());
    EXPECT_TRUE(fade->call(fader, {Value(1), Value(0), Value(0)}, ResolveContext::Runtime(engine), error)) << error;
    // With zero duration and delay, the first frame ends the delay and the second jumps to full
    // cover; the third is spare.
    engine.RunFrames(3);
    EXPECT_FLOAT_EQ(Alpha(), 1.0f);
}
