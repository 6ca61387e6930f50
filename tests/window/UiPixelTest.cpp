// The window's UI under the pointer, and the pause when the window loses the focus.
#include "WindowFixture.h"
#include "engine/Clock.h"
#include "ui/AppFocus.h"
#include "ui/Button.h"
#include "ui/PointerInput.h"
#include "ui/Text.h"

namespace {
class UiPixelTest : public WindowFixture {
protected:
    // The skip and the assertions in the base SetUp return only from that function, so the check
    // after it has to stop here too. Otherwise Frame would go on to use a window that may never
    // have been created.
    void SetUp() override {
        WindowFixture::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        Load("tests/fixtures/render/box.json");
        Frame();
    }
    PointerInput& pointer() { return engine.Service<PointerInput>(); }
};

TEST_F(UiPixelTest, AButtonTakesItsHighlightTintUnderThePointer) {
    const glm::vec2 centre = RectOf("/UI/Pause").Center();
    const glm::vec3 normal = Pixel(centre);
    // The image's blue of 0.9 gives 229.5 on the byte scale; the margin of 3 absorbs rounding.
    EXPECT_NEAR(normal.b, 0.9f * 255, 3.0f);
    pointer().Move(centre);
    Frame();
    const glm::vec3 hovered = Pixel(centre);
    EXPECT_NEAR(hovered.b, 0.45f * 255, 3.0f);  // highlightedColor 0.5 times the image's 0.9
    pointer().Move({640, 600});
    Frame();
    EXPECT_NEAR(Pixel(centre).b, normal.b, 3.0f);
}

TEST_F(UiPixelTest, AClickAtAButtonsScreenPositionInvokesItsBindings) {
    const glm::vec2 centre = RectOf("/UI/Pause").Center();
    // Press and release both come before the single Frame, so a click must count even with no
    // frame between them.
    pointer().Down(centre);
    pointer().Up(centre);
    Frame();
    EXPECT_EQ(engine.FindByPath("/UI/Score")->GetComponent<Text>()->text, "paused");
}

TEST_F(UiPixelTest, LosingTheFocusInADrivePausesTheMission) {
    Load("tests/fixtures/driving/gameplay.json");
    engine.RunFrames(30);
    engine.Service<AppFocus>().Lost();
    Frame();
    EXPECT_EQ(engine.clock.timeScale, 0.0f);
    EXPECT_TRUE(engine.FindByPath("/Canvas/Pause")->activeSelf());
    // Getting the focus back must not resume the mission: the time scale is still 0 a frame later.
    engine.Service<AppFocus>().Gained();
    Frame();
    EXPECT_EQ(engine.clock.timeScale, 0.0f);
}
}  // namespace
