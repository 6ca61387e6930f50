#include <gtest/gtest.h>

#include "Recorder.h"
#include "engine/TypeTable.h"

using Lines = std::vector<std::string>;

TEST_F(EngineTest, AddingToActiveObjectRunsAwakeAndOnEnableAtOnceAndStartNextFrame) {
    GameObject* o = scene.CreateObject("A");
    Record(o, "a");
    EXPECT_EQ(Hooks(), (Lines{"a.Awake", "a.OnEnable"}));
    engine.Frame();
    EXPECT_EQ(journal.entries, (Lines{"a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.LateUpdate"}));
}

TEST_F(EngineTest, LaterActivationWakesParentFirstAndStartsBeforeTheFirstUpdate) {
    GameObject* parent = scene.CreateObject("P");
    parent->SetActive(false);
    GameObject* child = parent->CreateChild("C");
    Record(parent, "p");
    Record(child, "c");
    engine.RunFrames(3);
    EXPECT_TRUE(journal.entries.empty()) << "inactive objects get no hooks";

    parent->SetActive(true);
    EXPECT_EQ(Hooks(), (Lines{"p.Awake", "p.OnEnable", "c.Awake", "c.OnEnable"}));
    journal.Clear();
    engine.Frame();
    EXPECT_EQ(journal.entries, (Lines{"p.Start", "c.Start", "p.Update", "c.Update", "p.LateUpdate", "c.LateUpdate"}));
}

TEST_F(EngineTest, ReactivationRunsOnEnableAgainButNeverAwakeOrStart) {
    GameObject* o = scene.CreateObject("A");
    Record(o, "a");
    engine.Frame();
    journal.Clear();
    o->SetActive(false);
    o->SetActive(true);
    engine.Frame();
    EXPECT_EQ(Hooks(), (Lines{"a.OnDisable", "a.OnEnable"}));
}

TEST_F(EngineTest, DisabledComponentAwakesButWaitsForEnableToStart) {
    GameObject* o = scene.CreateObject("A");
    o->SetActive(false);
    Recorder* r = Record(o, "a");
    r->SetEnabled(false);
    o->SetActive(true);
    engine.RunFrames(2);
    EXPECT_EQ(Hooks(), (Lines{"a.Awake"}));
    r->SetEnabled(true);
    engine.Frame();
    EXPECT_EQ(Hooks(), (Lines{"a.Awake", "a.OnEnable", "a.Start"}));
    EXPECT_EQ(r->updates, 1);
}

TEST_F(EngineTest, ComponentEnabledDuringUpdateStartsNextFrameBeforeItsUpdate) {
    GameObject* o = scene.CreateObject("A");
    Recorder* late = Record(o, "late");
    late->SetEnabled(false);
    engine.Frame();
    late->SetEnabled(true);  // as if from another component's Update
    EXPECT_EQ(late->updates, 0);
    engine.Frame();
    EXPECT_EQ(late->updates, 1);
    EXPECT_EQ(Hooks().back(), "late.Start");
}

TEST_F(EngineTest, AComponentDisabledBeforeItsStartStartsOnceWhenEnabledAgain) {
    using Stage = Component::Stage;
    GameObject* o = scene.CreateObject("A");
    o->SetActive(false);
    Recorder* r = Record(o, "a");
    EXPECT_EQ(r->stage(), Stage::New);
    o->SetActive(true);
    EXPECT_EQ(r->stage(), Stage::Starting);
    r->SetEnabled(false);  // before the frame in which it would have started
    EXPECT_EQ(r->stage(), Stage::Awake);
    engine.Frame();
    r->SetEnabled(true);
    engine.Frame();
    EXPECT_EQ(r->stage(), Stage::Running);
    o->SetActive(false);
    EXPECT_EQ(r->stage(), Stage::Stopped);
    o->SetActive(true);
    engine.Frame();
    EXPECT_EQ(Hooks(),
              (Lines{"a.Awake", "a.OnEnable", "a.OnDisable", "a.OnEnable", "a.Start", "a.OnDisable", "a.OnEnable"}));
    engine.Destroy(o);
    engine.Frame();
    EXPECT_EQ(Hooks().back(), "a.OnDestroy");
    EXPECT_EQ(Hooks()[Hooks().size() - 2], "a.OnDisable");
}

namespace {
class Early : public Recorder {};
class Late : public Recorder {};
const auto earlyTable = TypeTable<Early>("TestEarly").Order(-5);
const auto lateTable = TypeTable<Late>("TestLate").Order(5);
}  // namespace

TEST(EngineOrder, ExecutionOrderComesBeforeHierarchyOrderInEveryPhase) {
    Engine engine;
    Scene& scene = engine.scenes.CreateScene("test");
    Journal& journal = SharedJournal();
    journal.Clear();
    GameObject* root = scene.CreateObject("Root");
    root->SetActive(false);
    for (auto [label, kind] : {std::pair{"late", 2}, std::pair{"plain", 0}, std::pair{"early", 1}}) {
        Recorder* r = kind == 2   ? static_cast<Recorder*>(root->CreateChild(label)->AddComponent<Late>())
                      : kind == 1 ? static_cast<Recorder*>(root->CreateChild(label)->AddComponent<Early>())
                                  : root->CreateChild(label)->AddComponent<Recorder>();
        r->label = label;
    }
    root->SetActive(true);
    engine.Frame();
    const std::vector<std::string> expected{"early.Awake",      "early.OnEnable",   "plain.Awake",    "plain.OnEnable",
                                            "late.Awake",       "late.OnEnable",    "early.Start",    "plain.Start",
                                            "late.Start",       "early.Update",     "plain.Update",   "late.Update",
                                            "early.LateUpdate", "plain.LateUpdate", "late.LateUpdate"};
    EXPECT_EQ(journal.entries, expected);
}
