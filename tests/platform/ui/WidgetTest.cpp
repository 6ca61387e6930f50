/*
 * Tests the canvas, text, image, scroll view and link text widgets on the shared UI scene. Scene
 * values must reach the fields, a bad value must refuse the whole load and name its object and
 * field, and fractions must stay within 0 to 1. Links are followed in two ways: ClickLink reports
 * at once and returns whether it could, while PressLink is delivered by the next frame.
 */
#include "UiFixture.h"
#include "ui/Canvas.h"
#include "ui/Image.h"
#include "ui/LinkText.h"
#include "ui/ScrollView.h"
#include "ui/Text.h"

TEST_F(UiTest, SceneFormsSetEveryField) {
    EXPECT_EQ(Get<Canvas>("/Canvas").renderMode, Canvas::RenderMode::Camera);
    EXPECT_EQ(Get<Text>("/Canvas/Title").text, "Welcome");
    auto& gauge = Get<Image>("/Canvas/Gauge");
    EXPECT_FLOAT_EQ(gauge.fillAmount(), 0.25f);
    EXPECT_EQ(gauge.sprite, Sprite{"fuel"});
    EXPECT_EQ(gauge.color, glm::vec4(1, 0, 0, 1));
    // The scene switches the gauge off, yet its other fields are filled in all the same.
    EXPECT_FALSE(gauge.enabled());
    EXPECT_FLOAT_EQ(Get<ScrollView>("/Canvas/Trucks").horizontalPosition(), 0.5f);
}

TEST_F(UiTest, BadFieldValuesRefuseTheSceneWithTheFieldNamed) {
    std::string error;
    EXPECT_FALSE(engine.scenes.LoadSceneNow("tests/fixtures/ui/bad_render_mode.json", &error));
    EXPECT_NE(error.find("/Canvas: Canvas.renderMode: expected \"Overlay\" or \"Camera\", got string \"World\""),
              std::string::npos)
        << error;
    // A sprite's image file is looked for during the load, so a missing one refuses the scene then
    // and not at drawing time.
    EXPECT_FALSE(engine.scenes.LoadSceneNow("tests/fixtures/ui/bad_sprite.json", &error));
    EXPECT_NE(error.find("/Icon: Image.sprite: dangling reference: no image file content/ui/missing.png"),
              std::string::npos)
        << error;
    EXPECT_EQ(engine.scenes.activeScene()->name, "Widgets");  // nothing was replaced
}

TEST_F(UiTest, FillAmountAndScrollPositionStayWithinZeroToOne) {
    auto& gauge = Get<Image>("/Canvas/Gauge");
    auto& scroll = Get<ScrollView>("/Canvas/Trucks");
    // Pairs of input and expected result. The first spells out its type because the bare braces
    // after it take theirs from it. The middle pair shows that a value already in range passes
    // unchanged.
    for (auto [in, out] : {std::pair{-0.5f, 0.0f}, {0.4f, 0.4f}, {1.5f, 1.0f}}) {
        gauge.SetFillAmount(in);
        scroll.SetHorizontalPosition(in);
        EXPECT_FLOAT_EQ(gauge.fillAmount(), out) << in;
        EXPECT_FLOAT_EQ(scroll.horizontalPosition(), out) << in;
    }
}

TEST_F(UiTest, LinkTextListsItsLinksAndReportsClicksOnThemOnly) {
    auto& terms = Get<LinkText>("/Canvas/Terms");
    EXPECT_EQ(terms.LinkIds(), (std::vector<std::string>{"privacy", "terms"}));
    std::vector<std::string> clicked;
    Text& title = Get<Text>("/Canvas/Title");
    terms.linkClicked.Add(title, [&clicked](std::string id) { clicked.push_back(id); });
    EXPECT_TRUE(terms.ClickLink("terms"));
    EXPECT_FALSE(terms.ClickLink("cookies"));
    terms.PressLink("privacy");
    EXPECT_EQ(clicked, (std::vector<std::string>{"terms"}));  // a press waits for the UI phase
    engine.Frame();
    EXPECT_EQ(clicked, (std::vector<std::string>{"terms", "privacy"}));
    terms.gameObject().SetActive(false);
    // This id was accepted above, so the refusal comes from the inactive object alone.
    EXPECT_FALSE(terms.ClickLink("terms"));
    EXPECT_EQ(clicked.size(), 2u);
}

TEST_F(UiTest, ScenarioClicksLinksAndFailsOnMissingOnes) {
    EXPECT_EQ(Run("click /Canvas/Terms privacy\n"), ScenarioRunner::passed) << runner.LastMessage();
    // The command is well formed and the object has links, so an absent id counts as a failed
    // check and not as bad input.
    EXPECT_EQ(Run("click /Canvas/Terms cookies\n"), ScenarioRunner::failed);
    EXPECT_EQ(runner.LastMessage(),
              "ui.scenario:1: expected link \"cookies\" in /Canvas/Terms, got [\"privacy\", \"terms\"]");
}
