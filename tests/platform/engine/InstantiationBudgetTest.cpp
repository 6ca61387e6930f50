// A template whose root copies that same template twice when it starts would double
// without end; the budgets of Template stop it with one clear error a frame.
#include "engine/DevLog.h"
#include "engine/Engine.h"
#include "engine/Routine.h"
#include "engine/Scene.h"
#include "engine/Template.h"
#include "engine/TypeTable.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {
// Makes `copies` copies of its template when it starts, and `perFrame` more every frame.
class SelfCopier : public Component {
public:
    Template copy;
    int copies = 0;
    // Not registered as a field below, so only code can set it; copiers made from a scene file
    // keep 0.
    int perFrame = 0;
    // The idle routine gives each started copier one live routine, which lets a test count them. A
    // refused copy does not end the loop, so the remaining ones are still tried.
    void Start() override {
        StartRoutine(Idle());
        for (int i = 0; i < copies; ++i) copy.Instantiate(engine());
    }
    Routine Idle() {
        // Runs until its owner goes. The wait in each turn hands control back to the engine;
        // without it the loop would never return.
        for (;;) co_await NextFrame();
    }
    void Update() override {
        for (int i = 0; i < perFrame; ++i) copy.Instantiate(engine());
    }
};

const auto copierTable =
    TypeTable<SelfCopier>("TestSelfCopier").Field("copy", &SelfCopier::copy).Field("copies", &SelfCopier::copies);

// Counts the lines that contain the text; a line with it twice counts once.
long Logged(const std::string& part) {
    const auto& lines = DevLog::Lines();
    return std::count_if(lines.begin(), lines.end(),
                         [&](const std::string& l) { return l.find(part) != std::string::npos; });
}

class InstantiationBudgetTest : public ::testing::Test {
protected:
    // The log is shared by all tests of the program. The engine member is built before this body
    // runs, so lines logged while it was built are dropped too.
    InstantiationBudgetTest() { DevLog::ClearLines(); }
    size_t Objects() const { return engine.scenes.activeScene()->ObjectCount(); }
    Engine engine;
};
}  // namespace

TEST_F(InstantiationBudgetTest, ASelfCopyingTemplateStopsAtTheFrameBudget) {
    ASSERT_TRUE(engine.scenes.LoadSceneNow("tests/fixtures/engine/self_copying.json"));
    engine.RunFrames(1);
    // One object comes from the scene and 10000 from copying. The next copy would be number 10001,
    // the figure in the message.
    EXPECT_EQ(Objects(), 1 + Template::maxObjectsPerFrame);
    EXPECT_EQ(Logged("Instantiate: template seed refused: templates would make 10001 objects in one frame "
                     "(at most 10000)"),
              1);
    // Later frames add nothing: copies are made in Start, which runs once for a component, and
    // perFrame is 0.
    engine.RunFrames(3);
    EXPECT_EQ(Objects(), 1 + Template::maxObjectsPerFrame);
}

TEST_F(InstantiationBudgetTest, ASceneHoldsNoMoreThanItsBudgetOfObjects) {
    Scene& scene = engine.scenes.CreateScene("Crowded");
    auto* copier = scene.CreateObject("Spawner")->AddComponent<SelfCopier>();
    ObjectDef leaf;
    leaf.name = "Leaf";
    // A template can be made in code from a name and a definition, with no file. The messages use
    // this name, "leaf", not the name of the object it makes.
    copier->copy = {"leaf", std::make_shared<const ObjectDef>(leaf)};
    // Below the 10000 allowed in a frame, so only the limit of the scene can stop it. With the
    // spawner, 16 frames make 96001 objects; the 17th fills the scene up to 100000 and is the
    // first to be refused, which leaves four reports by frame 20.
    copier->perFrame = 6000;
    engine.RunFrames(20);
    EXPECT_EQ(Objects(), Template::maxObjectsPerScene);
    EXPECT_EQ(Logged("Instantiate: template leaf refused: scene Crowded would hold 100001 objects (at most 100000)"), 4)
        << "once a frame, from the frame in which it filled up";
}

TEST_F(InstantiationBudgetTest, ObjectsAreCountedWhereverTheyMove) {
    Scene& scene = engine.scenes.CreateScene("Counted");
    // Counts are taken relative to this one, so the test does not depend on what a new scene
    // already holds.
    const size_t start = Objects();
    GameObject* parent = scene.CreateObject("Parent");
    GameObject* child = parent->CreateChild("Child");
    child->CreateChild("Grandchild");
    EXPECT_EQ(Objects(), start + 3);
    // Takes the whole family of three out of the active scene and into the persistent one.
    engine.DontDestroyOnLoad(parent);
    EXPECT_EQ(Objects(), start);
    const size_t persistent = engine.scenes.persistentScene().ObjectCount();
    GameObject* other = scene.CreateObject("Other");
    // Brings Child and Grandchild back under Other, which makes three again with Other itself.
    // Parent stays behind, so the persistent scene loses only two.
    child->SetParent(other);
    EXPECT_EQ(Objects(), start + 3);
    EXPECT_EQ(engine.scenes.persistentScene().ObjectCount(), persistent - 2);
    engine.Destroy(other);
    engine.RunFrames(1);
    EXPECT_EQ(Objects(), start) << "Other, Child and Grandchild are gone";
    EXPECT_EQ(engine.scenes.persistentScene().ObjectCount(), persistent - 2);
}

TEST_F(InstantiationBudgetTest, UnloadingTheCopiesStopsAndDropsEveryRoutineOfTheScene) {
    ASSERT_TRUE(engine.scenes.LoadSceneNow("tests/fixtures/engine/self_copying.json"));
    GameObject* keeper = engine.scenes.activeScene()->CreateObject("Keeper");
    // Left without copies to make, so it adds just one routine to the count.
    auto* survivor = keeper->AddComponent<SelfCopier>();
    engine.DontDestroyOnLoad(keeper);
    engine.RunFrames(1);
    // One routine each for the scene's own object, the keeper and the 10000 copies.
    ASSERT_EQ(engine.routines.Count(), 2 + Template::maxObjectsPerFrame);
    engine.scenes.CreateScene("Next");
    EXPECT_EQ(engine.routines.Count(), 1u) << "only the surviving object's routine is left";
    // Had a routine of a destroyed object been left in the engine, these frames would try to
    // resume it.
    engine.RunFrames(2);
    EXPECT_EQ(engine.routines.Count(), 1u);
    EXPECT_TRUE(survivor->isActiveAndEnabled());
}
