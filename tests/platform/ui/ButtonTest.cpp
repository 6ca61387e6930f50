/*
 * Tests how a button turns clicks into calls, on the widgets scene loaded by UiTest. Click() acts
 * at once and returns whether it did, while Press() leaves a press for the next engine.Frame(),
 * which asks again whether the button may be clicked. The title is the witness: it reads Welcome
 * until a click's scene binding makes it Clicked.
 */
#include "UiFixture.h"
#include "engine/TypeTable.h"
#include "ui/Button.h"
#include "ui/Text.h"

namespace {
// Notes in each Update what the title said then, to show when a press arrived.
class TitleWatcher : public Component {
public:
    Ref<Text> title;
    std::vector<std::string> seen;
    void Update() override { seen.push_back(title->text); }
};
}  // namespace

TEST_F(UiTest, ClickCallsBindingsThenCodeListenersInOrder) {
    auto& play = Get<Button>("/Canvas/Play");
    auto& title = Get<Text>("/Canvas/Title");
    std::vector<std::string> calls;
    // Records the title as it stands during the call, so "listener saw Clicked" proves that the
    // scene's binding had already run.
    play.onClick.AddListener([&] { calls.push_back("listener saw " + title.text); });
    EXPECT_TRUE(play.Click());
    EXPECT_EQ(title.text, "Clicked");
    EXPECT_EQ(calls, (std::vector<std::string>{"listener saw Clicked"}));
}

TEST_F(UiTest, ButtonThatIsNotClickableDoesNothing) {
    auto& title = Get<Text>("/Canvas/Title");
    struct Case {
        const char* path;
        std::function<void(Button&)> prepare;
        const char* why;
    };
    // The order matters, since the cases share one scene and nothing is undone. The third leaves
    // Play disabled and the fourth then deactivates its parent, so the last reason shows that
    // inactivity is reported ahead of being disabled.
    const std::vector<Case> cases{
        {"/Canvas/Locked", [](Button&) {}, "not interactable"},
        {"/Canvas/Hidden", [](Button&) {}, "inactive in the hierarchy"},
        {"/Canvas/Play", [](Button& b) { b.SetEnabled(false); }, "disabled"},
        {"/Canvas/Play", [](Button& b) { b.gameObject().parent()->SetActive(false); }, "inactive in the hierarchy"},
    };
    for (const Case& c : cases) {
        GameObject* object = engine.FindByPath(c.path);
        auto& button = *object->GetComponent<Button>();
        c.prepare(button);
        EXPECT_EQ(button.WhyNotClickable(), c.why) << c.path;
        EXPECT_FALSE(button.Click()) << c.path;
        button.Press();
        engine.Frame();
        EXPECT_EQ(title.text, "Welcome") << c.path;
    }
}

TEST_F(UiTest, PressArrivesInTheInputPhaseBeforeUpdate) {
    auto* watcher = engine.FindByPath("/Canvas")->AddComponent<TitleWatcher>();
    // Update reads through title unchecked, so it must be set before the first frame.
    watcher->title = &Get<Text>("/Canvas/Title");
    engine.Frame();
    Get<Button>("/Canvas/Play").Press();
    EXPECT_EQ(watcher->title->text, "Welcome");
    engine.Frame();
    // One entry per frame. If presses were delivered after Update, the second would still be
    // Welcome.
    EXPECT_EQ(watcher->seen, (std::vector<std::string>{"Welcome", "Clicked"}));
}

TEST_F(UiTest, PressOnAButtonLockedBeforeDeliveryIsDropped) {
    auto& play = Get<Button>("/Canvas/Play");
    play.Press();
    play.interactable = false;
    engine.Frame();
    EXPECT_EQ(Get<Text>("/Canvas/Title").text, "Welcome");
}

TEST_F(UiTest, ScenarioClickActsAtOnceAndFailsOnButtonsThatCannotBeClicked) {
    EXPECT_EQ(Run("click /Canvas/Play\nexpect /Canvas/Title Text.text \"Clicked\"\n"), ScenarioRunner::passed)
        << runner.LastMessage();
    // An existing button that refuses the click is a failed check; a path without a Button is bad
    // input.
    EXPECT_EQ(Run("click /Canvas/Locked\n"), ScenarioRunner::failed);
    EXPECT_EQ(runner.LastMessage(), "ui.scenario:1: expected button /Canvas/Locked clickable, got not interactable");
    EXPECT_EQ(Run("click /Canvas/Title\n"), ScenarioRunner::badInput);
    EXPECT_EQ(runner.LastMessage(), "ui.scenario:1: no Button on /Canvas/Title");
    EXPECT_EQ(Get<Text>("/Canvas/Title").text, "Clicked");
}
