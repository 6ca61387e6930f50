/*
 * Checks when destroyed objects and components really go, which hooks they get on the way, and
 * what lookups still find. Destroy only marks its target; the removal comes at the end of a frame,
 * so the tests call Frame before they look. Hook calls are read from the shared journal, which is
 * often cleared first to drop those of the setup. What happened to a target is read through a Ref,
 * since a raw pointer dangles once the object is gone.
 */
#include <gtest/gtest.h>

#include "Recorder.h"

TEST_F(EngineTest, DestructionTakesEffectAtTheEndOfTheFrameAndRefsReadEmptyAfter) {
    GameObject* parent = scene.CreateObject("Parent");
    GameObject* child = parent->CreateChild("Child");
    Recorder* r = Record(child, "c");
    Ref<GameObject> parentRef = parent;
    Ref<Recorder> recorderRef = r;
    engine.Frame();
    journal.Clear();

    engine.Destroy(parent);
    EXPECT_TRUE(parentRef) << "still there until the end of the frame";
    EXPECT_TRUE(journal.entries.empty());
    engine.Frame();
    // The doomed object still gets the updates of its last frame, and only then the two teardown
    // hooks. The recorder sits on the child, so this also shows that a parent takes its children
    // along.
    EXPECT_EQ(journal.entries, (std::vector<std::string>{"c.Update", "c.LateUpdate", "c.OnDisable", "c.OnDestroy"}));
    EXPECT_FALSE(parentRef);
    EXPECT_FALSE(recorderRef);
    EXPECT_EQ(parentRef.Get(), nullptr);
    EXPECT_EQ(scene.FindByPath("/Parent"), nullptr);
}

TEST_F(EngineTest, DelayedDestructionWaitsScaledSeconds) {
    Ref<GameObject> o = scene.CreateObject("O");
    engine.Destroy(o.Get(), 0.5f);
    // At 60 frames a second, half a second is 30 frames. After 29 the object is still there, the
    // 100 frames at scale 0 add nothing, and the next frame at scale 1 is the thirtieth.
    engine.RunFrames(29);
    EXPECT_TRUE(o);
    engine.clock.timeScale = 0.0f;
    engine.RunFrames(100);
    EXPECT_TRUE(o);
    engine.clock.timeScale = 1.0f;
    engine.Frame();
    EXPECT_FALSE(o);
}

TEST_F(EngineTest, DestroyingAComponentLeavesItsObject) {
    GameObject* o = scene.CreateObject("O");
    Recorder* r = Record(o, "r");
    Ref<Recorder> ref = r;
    engine.Destroy(r);
    engine.Frame();
    EXPECT_FALSE(ref);
    EXPECT_EQ(o->GetComponent<Recorder>(), nullptr);
    EXPECT_EQ(journal.entries.back(), "r.OnDestroy");
}

TEST_F(EngineTest, InactiveObjectsGetOnDestroyOnlyIfTheyEverAwoke) {
    GameObject* never = scene.CreateObject("Never");
    // Switched off before the recorder is added, so that recorder never wakes. The other one is
    // added to an active object, wakes at once and is switched off afterwards.
    never->SetActive(false);
    Record(never, "never");
    GameObject* once = scene.CreateObject("Once");
    Record(once, "once");
    once->SetActive(false);
    journal.Clear();
    engine.Destroy(never);
    engine.Destroy(once);
    engine.Frame();
    // No OnDisable for "once": it came when the object was switched off, before the journal was
    // cleared.
    EXPECT_EQ(journal.entries, (std::vector<std::string>{"once.OnDestroy"}));
}

TEST_F(EngineTest, LookupFindsActiveObjectsOnlyButPathsFindInactiveOnes) {
    GameObject* visible = scene.CreateObject("Truck");
    visible->tag = "Truck";
    GameObject* hidden = scene.CreateObject("Hidden");
    hidden->tag = "Truck";
    hidden->SetActive(false);
    GameObject* inner = visible->CreateChild("Cab");
    Record(inner, "cab");
    EXPECT_EQ(engine.Find("Truck"), visible);
    EXPECT_EQ(engine.Find("Hidden"), nullptr);
    EXPECT_EQ(engine.FindGameObjectsWithTag("Truck"), (std::vector<GameObject*>{visible}));
    EXPECT_EQ(engine.FindByPath("/Hidden"), hidden);
    EXPECT_EQ(engine.FindByPath("/Truck/Cab"), inner);
    EXPECT_EQ(engine.FindObjectOfType<Recorder>(), inner->GetComponent<Recorder>());
    // Switching off the truck hides the recorder on its child too, although the child's own switch
    // is untouched.
    visible->SetActive(false);
    EXPECT_EQ(engine.FindObjectOfType<Recorder>(), nullptr);
}

namespace {
// Destroys its own object as soon as it wakes, as a second copy of a singleton does.
class SelfDestroyer : public Recorder {
public:
    void Awake() override {
        Recorder::Awake();
        // The object only gets marked here, so it is still valid while the rest of Awake and of
        // the waking pass runs.
        engine().Destroy(&gameObject());
    }
};
}  // namespace

TEST_F(EngineTest, AnObjectDestroyedWhileWakingGetsNoOnEnableOrStart) {
    GameObject* copy = scene.CreateObject("Copy");
    // Kept inactive until the component, its label and the child are in place. On an active object
    // AddComponent would run Awake at once, before the label is set.
    copy->SetActive(false);
    auto* r = copy->AddComponent<SelfDestroyer>();
    r->label = "copy";
    Record(copy->CreateChild("Child"), "child");
    copy->SetActive(true);
    engine.Frame();
    // The child wakes although its parent is already marked. As neither was ever enabled, neither
    // gets OnDisable before OnDestroy.
    EXPECT_EQ(Hooks(), (std::vector<std::string>{"copy.Awake", "child.Awake", "copy.OnDestroy", "child.OnDestroy"}));
}
