/*
 * Checks the order in which components get their hooks as objects are switched on and off,
 * enabled, started and torn down. Recorders write each call into a shared journal; the tests
 * compare either all entries or Hooks(), which leaves out the updates of each frame. Awake and
 * OnEnable run inside the call that activates an object, while Start waits for the next frame and
 * comes before the first Update. Labels and switches therefore have to be set before activation
 * wherever the order matters.
 */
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
    // Each object is woken and enabled before the next is touched, parent first. The frame below
    // goes by phase instead: both get Start before either gets Update.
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
    // Both switches happen between two frames and their hooks run at once, so the pair is recorded
    // even though no frame saw the object inactive.
    o->SetActive(true);
    engine.Frame();
    EXPECT_EQ(Hooks(), (Lines{"a.OnDisable", "a.OnEnable"}));
}

TEST_F(EngineTest, DisabledComponentAwakesButWaitsForEnableToStart) {
    GameObject* o = scene.CreateObject("A");
    o->SetActive(false);
    Recorder* r = Record(o, "a");
    // Done while the object is inactive, so the component is already disabled when it wakes. Awake
    // depends on the object alone, OnEnable and Start on the component's own switch too.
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
    // The component woke and was enabled when it was added, so this stops it before the Start of
    // the next frame.
    late->SetEnabled(false);
    engine.Frame();
    late->SetEnabled(true);  // as if from another component's Update
    EXPECT_EQ(late->updates, 0);
    engine.Frame();
    // Start and the first Update come in the same frame, with no frame lost between them.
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
    // Awake and enabled, and waiting for the next frame to call Start.
    EXPECT_EQ(r->stage(), Stage::Starting);
    r->SetEnabled(false);  // before the frame in which it would have started
    // Leaves the wait for Start again, so the frame below must not start it. Enabling it later
    // puts it back in line.
    EXPECT_EQ(r->stage(), Stage::Awake);
    engine.Frame();
    r->SetEnabled(true);
    engine.Frame();
    EXPECT_EQ(r->stage(), Stage::Running);
    o->SetActive(false);
    EXPECT_EQ(r->stage(), Stage::Stopped);
    o->SetActive(true);
    engine.Frame();
    // OnEnable comes twice before the only Start, and switching the object off and on after that
    // brings no second one.
    EXPECT_EQ(Hooks(),
              (Lines{"a.Awake", "a.OnEnable", "a.OnDisable", "a.OnEnable", "a.Start", "a.OnDisable", "a.OnEnable"}));
    engine.Destroy(o);
    engine.Frame();
    EXPECT_EQ(Hooks().back(), "a.OnDestroy");
    // The object was active when destroyed, so it is disabled first and OnDestroy comes last.
    EXPECT_EQ(Hooks()[Hooks().size() - 2], "a.OnDisable");
}

namespace {
// Two types of their own with nothing added, since the execution order is set for a type and not
// for a single component.
class Early : public Recorder {};
class Late : public Recorder {};
const auto earlyTable = TypeTable<Early>("TestEarly").Order(-5);
const auto lateTable = TypeTable<Late>("TestLate").Order(5);
}  // namespace

TEST(EngineOrder, ExecutionOrderComesBeforeHierarchyOrderInEveryPhase) {
    Engine engine;
    Scene& scene = engine.scenes.CreateScene("test");
    Journal& journal = SharedJournal();
    // The journal outlives each test, and this one compares all of its entries.
    journal.Clear();
    GameObject* root = scene.CreateObject("Root");
    // With the root inactive the three wake together in one sorted pass. On an active root each
    // would wake as soon as it was added, before it had a label.
    root->SetActive(false);
    // Created in the reverse of the expected order, so following the hierarchy would give late,
    // plain, early and fail.
    for (auto [label, kind] : {std::pair{"late", 2}, std::pair{"plain", 0}, std::pair{"early", 1}}) {
        Recorder* r = kind == 2   ? static_cast<Recorder*>(root->CreateChild(label)->AddComponent<Late>())
                      : kind == 1 ? static_cast<Recorder*>(root->CreateChild(label)->AddComponent<Early>())
                                  : root->CreateChild(label)->AddComponent<Recorder>();
        r->label = label;
    }
    root->SetActive(true);
    engine.Frame();
    // Awake and OnEnable come in pairs for each component; Start, Update and LateUpdate each go
    // through all three before the next begins.
    const std::vector<std::string> expected{"early.Awake",      "early.OnEnable",   "plain.Awake",    "plain.OnEnable",
                                            "late.Awake",       "late.OnEnable",    "early.Start",    "plain.Start",
                                            "late.Start",       "early.Update",     "plain.Update",   "late.Update",
                                            "early.LateUpdate", "plain.LateUpdate", "late.LateUpdate"};
    EXPECT_EQ(journal.entries, expected);
}

namespace {
// Runs a given action from its OnDisable or OnDestroy, as game code tearing down does.
class TeardownAction : public Recorder {
public:
    std::function<void()> onDisable;
    std::function<void()> onDestroy;
    void OnDisable() override {
        // The hook is recorded before the action runs, so whatever the action causes comes after
        // it in the journal.
        Recorder::OnDisable();
        // An action may be left unset, and calling an empty std::function throws.
        if (onDisable) onDisable();
    }
    void OnDestroy() override {
        Recorder::OnDestroy();
        if (onDestroy) onDestroy();
    }
};
}  // namespace

TEST_F(EngineTest, AnObjectsStateFollowsItsSceneItsSwitchesAndItsTeardown) {
    using State = GameObject::State;
    // Built directly and not through engine.scenes, so it belongs to this test until it is
    // installed.
    auto built = std::make_unique<Scene>(engine, "aside", -1);
    GameObject* parent = built->CreateObject("P");
    GameObject* child = parent->CreateChild("C");
    EXPECT_EQ(child->state(), State::Aside) << "a scene built aside wakes nothing";
    parent->SetActive(false);
    parent->SetActive(true);
    // The switch works while the scene is aside, but turning it on again wakes nothing.
    EXPECT_EQ(parent->state(), State::Aside);

    // Hands over ownership of the scene. The objects themselves do not move, so parent and child
    // still point to them.
    engine.scenes.Install(std::move(built));
    EXPECT_EQ(child->state(), State::Active);
    parent->SetActive(false);
    EXPECT_EQ(parent->state(), State::Inactive);
    // The child's own switch was never touched; it is inactive because its parent is.
    EXPECT_EQ(child->state(), State::Inactive);
    parent->SetActive(true);

    std::vector<State> seen;
    auto* action = new TeardownAction;
    action->onDisable = [&] { seen.push_back(child->state()); };
    action->onDestroy = [&] { seen.push_back(child->state()); };
    // The child owns the action from here on. Both callbacks are set before this, while the
    // component is not yet part of a live object.
    child->Attach(std::unique_ptr<Component>(action));
    engine.Destroy(parent);
    EXPECT_EQ(child->state(), State::Active) << "destruction waits for the end of the frame";
    engine.Frame();
    // Both hooks find the child in the Leaving state, and it can still be asked for that state
    // from inside them.
    EXPECT_EQ(seen, (std::vector<State>{State::Leaving, State::Leaving}));
}

TEST_F(EngineTest, NothingTornDownIsSwitchedBackOn) {
    // An inactive object whose scene unloads: its OnDestroy switches it back on.
    GameObject* o = scene.CreateObject("O");
    auto* action = new TeardownAction;
    action->label = "action";
    o->Attach(std::unique_ptr<Component>(action));
    Record(o, "other");
    GameObject* dormant = o->CreateChild("Dormant");
    dormant->SetActive(false);
    Record(dormant, "dormant");
    engine.Frame();
    // Already inactive when the scene unloads, so no OnDisable is due and OnDestroy is the only
    // hook left.
    o->SetActive(false);
    journal.Clear();
    // Runs from the first OnDestroy, while the second recorder still has its own to come. One
    // object has been awake before, the other never, so both ways of waking up again are tried.
    action->onDestroy = [&] {
        o->SetActive(true);
        dormant->SetActive(true);
    };

    engine.scenes.CreateScene("next");  // unloads the first scene at once
    // The second recorder is still torn down after the attempt. The dormant one never woke, so it
    // gets no OnDestroy either.
    EXPECT_EQ(Hooks(), (Lines{"action.OnDestroy", "other.OnDestroy"}))
        << "no OnEnable after OnDestroy, no Awake for what never woke";
}
