#include "EngineFixture.h"
#include "ui/Canvas.h"
#include "ui/UILayout.h"

namespace {
class UILayoutTest : public EngineFixture {
protected:
    UILayoutTest() { Open("tests/fixtures/ui/layout.json"); }
    std::optional<ScreenRect> RectOf(const char* path, glm::vec2 screen) {
        GameObject* object = engine.FindByPath(path);
        EXPECT_NE(object, nullptr) << path;
        return object ? UILayout::ScreenRectOf(*object, screen) : std::nullopt;
    }
};

struct RectCase {
    const char* path;
    glm::vec2 screen;
    ScreenRect expected;
};

TEST_F(UILayoutTest, RectanglesFollowAnchorsPivotsAndTheCanvasScale) {
    const RectCase cases[] = {
        {"/HUD", {1280, 720}, {0, 0, 1280, 720}},
        {"/HUD/Centre", {1280, 720}, {590, 310, 100, 100}},
        // Pinned 20 px in from the right and 10 down from the top (layout y is up).
        {"/HUD/TopRight", {1280, 720}, {1060, 10, 200, 60}},
        // Stretched over its parent less 10 px each side.
        {"/HUD/TopRight/Label", {1280, 720}, {1070, 20, 180, 40}},
        // No layout: fills its parent.
        {"/HUD/TopRight/Plain", {1280, 720}, {1060, 10, 200, 60}},
        {"/HUD/BottomBar", {1280, 720}, {0, 630, 1280, 80}},
        // A scroll view's content, 800 px wider than the view, a quarter of the way along.
        {"/HUD/Strip/Content", {1280, 720}, {-200, 310, 1200, 100}},
        // Twice the reference resolution: everything doubles.
        {"/HUD/TopRight", {2560, 1440}, {2120, 20, 400, 120}},
        // A wider window keeps the height's scale; the right edge still pins.
        {"/HUD/TopRight", {1920, 720}, {1700, 10, 200, 60}},
        {"/HUD/BottomBar", {1920, 720}, {0, 630, 1920, 80}},
    };
    for (const RectCase& c : cases) {
        const std::optional<ScreenRect> rect = RectOf(c.path, c.screen);
        ASSERT_TRUE(rect.has_value()) << c.path;
        EXPECT_EQ(*rect, c.expected) << c.path << " on " << c.screen.x << "x" << c.screen.y << ": got " << rect->x
                                     << "," << rect->y << " " << rect->width << "x" << rect->height;
    }
}

TEST_F(UILayoutTest, AnObjectOutsideEveryCanvasHasNoScreenRectangle) {
    EXPECT_FALSE(RectOf("/World", {1280, 720}).has_value());
}

TEST_F(UILayoutTest, DefaultsAndReferenceResolutionReadFromTheScene) {
    const UILayout& centre = *engine.FindByPath("/HUD/Centre")->GetComponent<UILayout>();
    EXPECT_EQ(centre.anchorMin, glm::vec2(0.5f));
    EXPECT_EQ(centre.anchorMax, glm::vec2(0.5f));
    EXPECT_EQ(centre.pivot, glm::vec2(0.5f));
    EXPECT_EQ(centre.size, glm::vec2(100.0f));
    EXPECT_EQ(centre.offset, glm::vec2(0.0f));
    const Canvas& canvas = *engine.FindByPath("/HUD")->GetComponent<Canvas>();
    EXPECT_EQ(canvas.referenceResolution, glm::vec2(1280, 720));
    EXPECT_FLOAT_EQ(UILayout::CanvasScale(canvas, {640, 360}), 0.5f);
}

TEST(ScreenRectTest, ContainsItsTopLeftButNotItsFarEdges) {
    const ScreenRect rect{10, 20, 30, 40};
    EXPECT_TRUE(rect.Contains({10, 20}));
    EXPECT_TRUE(rect.Contains({39.5f, 59.5f}));
    EXPECT_FALSE(rect.Contains({40, 30}));
    EXPECT_FALSE(rect.Contains({20, 60}));
    EXPECT_EQ(rect.Center(), glm::vec2(25, 40));
}
}  // namespace
