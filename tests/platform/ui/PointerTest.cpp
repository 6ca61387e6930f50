// The pointer over the UI: hit tests by screen rectangle, button tints and clicks,
// slider and scroll drags, pointer operations, and the scenario commands that send them.
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/TypeTable.h"
#include "scenario/ScenarioRunner.h"
#include "ui/AppFocus.h"
#include "ui/Button.h"
#include "ui/GameButtons.h"
#include "ui/LinkText.h"
#include "ui/PointerInput.h"
#include "ui/ScrollView.h"
#include "ui/Slider.h"
#include "ui/Text.h"

#include <gtest/gtest.h>

// A component that wants the pointer, as the horn and the showroom's drag do.
class PointerProbe : public Component {
public:
    int downs = 0, ups = 0;
    float dragged = 0.0f;
    void OnPointerDown() { ++downs; }
    void OnPointerUp() { ++ups; }
    void OnMouseDrag(float mouseX) { dragged += mouseX; }
};

namespace {
const auto table = TypeTable<PointerProbe>("PointerProbe")
                       .Operation("OnPointerDown", &PointerProbe::OnPointerDown)
                       .Operation("OnPointerUp", &PointerProbe::OnPointerUp)
                       .Operation("OnMouseDrag", &PointerProbe::OnMouseDrag);

class PointerTest : public ::testing::Test {
protected:
    PointerTest() { EXPECT_TRUE(engine.scenes.LoadSceneNow("tests/fixtures/ui/pointer.json")); }
    ~PointerTest() override { GameButtons::pause = savedPause; }

    template <class T>
    T& Get(const char* path) {
        return *engine.FindByPath(path)->GetComponent<T>();
    }
    std::string Log() { return Get<Text>("/UI/Log").text; }
    void Tap(glm::vec2 at) {
        pointer.Down(at);
        pointer.Up(at);
        engine.Frame();
    }
    int Run(const std::string& text) { return runner.RunText("pointer.scenario", text); }

    Engine engine;
    PointerInput& pointer = engine.Service<PointerInput>();
    ScenarioRunner runner{engine};
    GameButtons::ButtonHook savedPause = GameButtons::pause;
};

TEST_F(PointerTest, ATapAtAButtonsScreenPositionClicksItInTheNextFrame) {
    pointer.Down({640, 360});
    EXPECT_FALSE(Get<Button>("/UI/Play").pressed);  // not before the input phase
    engine.Frame();
    EXPECT_TRUE(Get<Button>("/UI/Play").pressed);
    EXPECT_EQ(Get<Button>("/UI/Play").Tint(), Get<Button>("/UI/Play").pressedColor);
    EXPECT_EQ(Log(), "");
    pointer.Up({650, 370});
    engine.Frame();
    EXPECT_FALSE(Get<Button>("/UI/Play").pressed);
    EXPECT_EQ(Log(), "played");
}

TEST_F(PointerTest, ATapOnAButtonsIconPressesTheButton) {
    const glm::vec2 icon{560, 360};  // the picture drawn over Play's left end
    EXPECT_EQ(pointer.HitTest(icon), engine.FindByPath("/UI/Play"));
    Tap(icon);
    EXPECT_EQ(Log(), "played");
}

TEST_F(PointerTest, TheButtonUnderThePointerTakesTheHighlightTint) {
    Button& play = Get<Button>("/UI/Play");
    pointer.Move({600, 340});
    engine.Frame();
    EXPECT_TRUE(play.hovered);
    EXPECT_EQ(play.Tint(), play.highlightedColor);
    pointer.Move({100, 100});
    engine.Frame();
    EXPECT_FALSE(play.hovered);
    EXPECT_EQ(play.Tint(), play.normalColor);
    EXPECT_EQ(Get<Button>("/UI/Locked").Tint(), Get<Button>("/UI/Locked").disabledColor);
}

TEST_F(PointerTest, NoClickWhenNotInteractableReleasedElsewhereOrCovered) {
    Tap({70, 360});  // the locked button
    EXPECT_FALSE(Get<Button>("/UI/Locked").pressed);
    pointer.Down({640, 360});
    pointer.Up({900, 360});  // dragged off the button before letting go
    engine.Frame();
    Tap({70, 650});  // the covered button, under a dark panel
    EXPECT_EQ(Log(), "");
    EXPECT_EQ(pointer.HitTest({70, 650}), engine.FindByPath("/UI/Cover"));
    EXPECT_EQ(pointer.HitTest({5, 5}), nullptr);
}

TEST_F(PointerTest, SlidersFollowThePointerAndScrollViewsScrollWithTheDrag) {
    Slider& volume = Get<Slider>("/UI/Volume");
    pointer.Down({440, 680});
    engine.Frame();
    EXPECT_FLOAT_EQ(volume.value(), 0.0f);
    pointer.Move({740, 680});
    engine.Frame();
    EXPECT_FLOAT_EQ(volume.value(), 7.5f);
    pointer.Move({2000, 690});  // past the end
    pointer.Up({2000, 690});
    engine.Frame();
    EXPECT_FLOAT_EQ(volume.value(), 10.0f);

    ScrollView& list = Get<ScrollView>("/UI/List");
    list.SetHorizontalPosition(0.5f);
    pointer.Down({640, 70});
    pointer.Move({540, 70});  // content pulled left: the view moves right
    pointer.Up({540, 70});
    engine.Frame();
    EXPECT_FLOAT_EQ(list.horizontalPosition(), 0.75f);
}

TEST_F(PointerTest, ASwipeStartingOnAListsItemScrollsTheListAndClicksNothing) {
    ScrollView& list = Get<ScrollView>("/UI/List");
    const glm::vec2 item{490, 70};  // on the item at the list's left end while the list is at 0
    pointer.Down(item);
    pointer.Move(item - glm::vec2(100, 0));
    pointer.Up(item - glm::vec2(100, 0));
    engine.Frame();
    EXPECT_FLOAT_EQ(list.horizontalPosition(), 0.25f);  // 100 of the view's 400 pixels
    EXPECT_EQ(Log(), "");
    list.SetHorizontalPosition(0.0f);
    pointer.Down(item);
    pointer.Move(item + glm::vec2(3, 2));  // a finger's wobble is still a tap
    pointer.Up(item + glm::vec2(3, 2));
    engine.Frame();
    EXPECT_EQ(Log(), "item");
}

TEST_F(PointerTest, ComponentsWithPointerOperationsGetDownDragAndUp) {
    PointerProbe& probe = Get<PointerProbe>("/UI/Hold");
    pointer.Down({1210, 360});
    pointer.Move({1222, 365});
    pointer.Move({1218, 365});
    engine.Frame();
    EXPECT_EQ(probe.downs, 1);
    EXPECT_FLOAT_EQ(probe.dragged, 8.0f);
    pointer.Up({0, 0});  // released anywhere, the held object hears it
    engine.Frame();
    EXPECT_EQ(probe.ups, 1);
}

TEST_F(PointerTest, ALinkTextClicksTheLinkUnderThePointer) {
    std::vector<std::string> clicked;
    Get<LinkText>("/UI/Terms").linkClicked.Add(Get<LinkText>("/UI/Terms"), [&](const std::string& id) {
        clicked.push_back(id);
    });
    Tap({1080 + 200 * 0.15f, 20});
    Tap({1080 + 200 * 0.55f, 20});  // between the links
    Tap({1080 + 200 * 0.85f, 20});
    EXPECT_EQ(clicked, (std::vector<std::string>{"a", "c"}));
}

TEST_F(PointerTest, ScenariosSendTheSamePointerEventsByPath) {
    EXPECT_EQ(Run("pointer down /UI/Play\nframes 1\nexpect /UI/Play Button.pressed true\n"
                  "pointer up /UI/Play\nframes 1\nexpect /UI/Log Text.text \"played\"\n"
                  "pointer down /UI/Hold\npointer drag /UI/Hold 30 0\npointer drag /UI/Hold -10 4\n"
                  "pointer up /UI/Hold\nframes 1\n"),
              ScenarioRunner::passed)
        << runner.LastMessage();
    EXPECT_FLOAT_EQ(Get<PointerProbe>("/UI/Hold").dragged, 20.0f);
    EXPECT_EQ(Get<PointerProbe>("/UI/Hold").ups, 1);
    const char* bad[] = {"pointer down /World\n", "pointer down /Nowhere\n", "pointer drag /UI/Hold x 1\n",
                         "pointer sideways /UI/Play\n", "focus away\n"};
    for (const char* line : bad) EXPECT_EQ(Run(line), ScenarioRunner::badInput) << line;
}

TEST_F(PointerTest, LosingTheFocusPressesThePauseButtonTheGameNames) {
    Button* play = &Get<Button>("/UI/Play");
    GameButtons::pause = [play](Engine&) { return play; };
    EXPECT_EQ(Run("focus lost\nframes 1\nexpect /UI/Log Text.text \"played\"\n"), ScenarioRunner::passed)
        << runner.LastMessage();
    EXPECT_FALSE(engine.Service<AppFocus>().focused());
    Get<Text>("/UI/Log").text = "";
    // Lost again without regaining it: no second press. Regained: nothing is pressed.
    EXPECT_EQ(Run("focus lost\nframes 1\nfocus gained\nframes 1\nexpect /UI/Log Text.text \"\"\n"),
              ScenarioRunner::passed)
        << runner.LastMessage();
    // A pause button that cannot be pressed now (no mission running) is left alone.
    play->interactable = false;
    EXPECT_EQ(Run("focus lost\nframes 1\nexpect /UI/Log Text.text \"\"\n"), ScenarioRunner::passed);
    GameButtons::pause = nullptr;
    EXPECT_EQ(Run("focus gained\nfocus lost\nframes 1\n"), ScenarioRunner::passed);
}
}  // namespace
