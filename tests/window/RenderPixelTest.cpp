// The window's pictures: what the camera shows, lit and shadowed, and the HUD over it.
#include "WindowFixture.h"
#include "render/Light.h"
#include "ui/Text.h"

namespace {
class RenderPixelTest : public WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        Load("tests/fixtures/render/box.json");
        Frame();
    }
};

TEST_F(RenderPixelTest, TheSkyIsBlueAboveTheHorizonAndTheGroundBelowIsNot) {
    // Deep blue high up, paling towards the horizon.
    const glm::vec3 high = Pixel({640, 4}), low = Pixel(Project({0, 20, 600}));
    EXPECT_GT(high.b, 180.0f);
    EXPECT_LT(high.r, 140.0f);
    EXPECT_GT(low.r, high.r + 30.0f);
    const glm::vec3 ground = Pixel(Project({-6, 0, -4}));
    EXPECT_LT(ground.b, ground.g);
}

TEST_F(RenderPixelTest, TheRedBoxIsDrawnWhereTheCameraPutsIt) {
    const glm::vec2 at = Project({0, 1, -1});  // the middle of its face towards the camera
    EXPECT_GT(at.x, 600.0f);
    EXPECT_LT(at.x, 680.0f);
    const glm::vec3 box = Pixel(at);
    EXPECT_GT(box.r, 150.0f);
    EXPECT_LT(box.g, 60.0f);
    EXPECT_LT(box.b, 60.0f);
    // Beside it, ground.
    EXPECT_GT(Pixel(Project({4, 0, -1})).g, 100.0f);
}

TEST_F(RenderPixelTest, TheBoxCastsAShadowDarkerThanTheLitGroundBesideIt) {
    const GameObject* sun = engine.FindByPath("/Sun");
    ASSERT_NE(sun, nullptr);
    const glm::vec3 toSun = -sun->transform.forward();
    // Where the sun's ray over the box's top centre meets the ground.
    const glm::vec3 shadowed = glm::vec3(0, 2, 0) - toSun * (2.0f / toSun.y);
    const glm::vec3 lit = glm::vec3(0, 0, 0) + glm::normalize(glm::vec3(toSun.x, 0, toSun.z)) * 5.0f;
    const float dark = Brightness(Pixel(Project(shadowed))), bright = Brightness(Pixel(Project(lit)));
    EXPECT_LT(dark, bright * 0.75f) << "shadow " << dark << ", lit " << bright;
}

TEST_F(RenderPixelTest, TheHudTextsRectangleHoldsTextPixels) {
    const ScreenRect rect = RectOf("/UI/Score");
    int white = 0;
    for (float y = rect.y; y < rect.y + rect.height; ++y) {
        for (float x = rect.x; x < rect.x + rect.width; ++x) {
            const glm::vec3 c = Pixel({x, y});
            white += c.r > 230 && c.g > 230 && c.b > 230;
        }
    }
    EXPECT_GT(white, 300);
    // A text longer than its rectangle breaks into lines inside it: nothing spills
    // out to either side.
    Text& score = *engine.FindByPath("/UI/Score")->GetComponent<Text>();
    score.text = "a line of text that is many times longer than the rectangle it is shown in";
    Frame();
    auto whiteIn = [&](float x0, float x1) {
        int count = 0;
        for (float y = rect.y - rect.height; y < rect.y + 2 * rect.height; ++y) {
            for (float x = x0; x < x1; ++x) {
                const glm::vec3 c = Pixel({x, y});
                count += c.r > 230 && c.g > 230 && c.b > 230;
            }
        }
        return count;
    };
    EXPECT_GT(whiteIn(rect.x, rect.x + rect.width), 300);
    EXPECT_EQ(whiteIn(rect.x - 40, rect.x - 2) + whiteIn(rect.x + rect.width + 2, rect.x + rect.width + 40), 0);
    // An empty text shows none.
    engine.FindByPath("/UI/Score")->GetComponent<Text>()->text = "";
    Frame();
    EXPECT_LT(Brightness(Pixel(rect.Center())), 230.0f);
}
}  // namespace
