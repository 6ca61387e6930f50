// Which hooks the engine calls on a type, and the hierarchy's change counter that upkeep
// reads to skip frames in which nothing changed.
#include <gtest/gtest.h>

#include "Recorder.h"
#include "engine/TypeTable.h"

namespace {

struct NoHooks : Component {};

struct UpdateOnly : Component {
    int updates = 0;
    void Update() override { ++updates; }
};

// Declares FixedUpdate itself and has Update only through its base, so a check of the class's own
// members alone would miss one of its hooks.
struct InheritsUpdate : UpdateOnly {
    int fixedSteps = 0;
    void FixedUpdate() override { ++fixedSteps; }
};

// These tables are built during static initialisation, before any test runs, so TypeInfo::Find
// knows the names by then.
const auto noHooks = TypeTable<NoHooks>("TestNoHooks");
const auto updateOnly = TypeTable<UpdateOnly>("TestUpdateOnly");
const auto inheritsUpdate = TypeTable<InheritsUpdate>("TestInheritsUpdate");

TEST(DispatchTest, ATypeHasTheHooksItOrABaseBetweenDeclares) {
    struct Case {
        const TypeInfo* type;
        bool update, fixedUpdate, lateUpdate;
    };
    const Case cases[] = {
        {TypeInfo::Find("TestNoHooks"), false, false, false},
        {TypeInfo::Find("TestUpdateOnly"), true, false, false},
        {TypeInfo::Find("TestInheritsUpdate"), true, true, false},
    };
    for (const Case& c : cases) {
        // Fatal, because the lines below read through the pointer.
        ASSERT_NE(c.type, nullptr);
        EXPECT_EQ(c.type->hasUpdate, c.update) << c.type->name;
        EXPECT_EQ(c.type->hasFixedUpdate, c.fixedUpdate) << c.type->name;
        EXPECT_EQ(c.type->hasLateUpdate, c.lateUpdate) << c.type->name;
    }
}

TEST_F(EngineTest, HooksRunOnTypesThatHaveThemInheritedOnesIncluded) {
    GameObject* o = scene.CreateObject("O");
    o->AddComponent<NoHooks>();
    auto* plain = o->AddComponent<UpdateOnly>();
    auto* derived = o->AddComponent<InheritsUpdate>();
    Recorder* r = Record(o, "r");  // records every hook it gets
    journal.Clear();
    engine.RunFrames(3);
    EXPECT_EQ(plain->updates, 3);
    // The counter is declared in the base class but belongs to this instance, so the plain
    // component's three updates are not in it.
    EXPECT_EQ(derived->updates, 3);
    // How many fixed steps fit into three frames depends on the lengths of both, so only their
    // presence is checked.
    EXPECT_GT(derived->fixedSteps, 0);
    EXPECT_NE(std::count(journal.entries.begin(), journal.entries.end(), "r.LateUpdate"), 0);
    (void)r;
}

TEST_F(EngineTest, TheStructureVersionMovesWhenObjectsOrComponentsAreMadeMovedOrDestroyed) {
    GameObject* a = scene.CreateObject("A");
    // Lets the effects of creating the object settle before the version is noted.
    engine.Frame();
    uint64_t seen = engine.structureVersion();
    engine.Frame();
    EXPECT_EQ(engine.structureVersion(), seen) << "a frame of its own changes nothing";
    // The order counts: the last change destroys the child that the first one made.
    const std::function<void()> changes[] = {
        [&] { a->CreateChild("Child"); },
        [&] { a->AddComponent<NoHooks>(); },
        [&] { scene.CreateObject("B")->SetParent(a); },
        [&] { engine.Destroy(a->FindChild("Child")); },
    };
    for (const auto& change : changes) {
        change();
        // Destruction takes effect only at the end of a frame, so the version is compared after
        // one has run.
        engine.Frame();
        EXPECT_NE(engine.structureVersion(), seen);
        // Each change is measured from the version the previous one left, so one early move cannot
        // make the later checks pass.
        seen = engine.structureVersion();
    }
}

}  // namespace
