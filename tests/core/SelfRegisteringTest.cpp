/*
 * Checks which component `Instance` returns while two of a kind exist, after a scene change and
 * once none is left. MakeTwo builds the pair, and the two Check templates run the same steps on
 * the plain and the Pro variant of a line. Where `Instance` makes a component if it finds none,
 * `Inner::Current` answers null instead, so callers of that line have to expect an absent
 * instance.
 */
#include "CoreFixture.h"
#include "core/SelfRegistering/SingletonInternal.h"
#include "core/SelfRegistering/SingletonScene.h"
#include "core/SelfRegistering/SingletonScenePro.h"
#include "engine/Scene.h"

#include <type_traits>

namespace {
using namespace SelfRegistering;

class Keeper : public Singleton<Keeper> {};
class KeeperPro : public SingletonPro<KeeperPro> {};
class Local : public SingletonScene<Local> {};
class LocalPro : public SingletonScenePro<LocalPro> {};
// Republishes the inherited `instance(engine)` as a public call, so the tests can read the
// registration without triggering the creation of a new component.
class Inner : public SingletonInternal<Inner> {
public:
    static Inner* Current(Engine& engine) { return instance(engine); }
};

// Checked while compiling: a broken base relation stops the build instead of failing a test. The
// per-scene types must also be usable as the surviving type they build on.
static_assert(std::is_base_of_v<ROL, KeeperPro> && std::is_base_of_v<ROL, LocalPro>);
static_assert(std::is_base_of_v<Singleton<Local>, Local> && std::is_base_of_v<SingletonPro<LocalPro>, LocalPro>);

using SelfRegisteringTest = CoreFixture;

template <class T>
struct Pair {
    T* first;
    T* second;
};

// A is added before B, and the checks rely on that order: the first one added is the one that
// registers.
template <class T>
Pair<T> MakeTwo(Engine& engine) {
    Scene& scene = engine.scenes.CreateScene("Two");
    T* a = scene.CreateObject("A")->AddComponent<T>();
    T* b = scene.CreateObject("B")->AddComponent<T>();
    return {a, b};
}

// The surviving line: a copy destroys its own object, the first one crosses loads.
template <class T>
void CheckSurvivingLine(Engine& engine) {
    auto [first, second] = MakeTwo<T>(engine);
    EXPECT_EQ(&T::Instance(engine), first);
    EXPECT_TRUE(second->gameObject().IsDestroying());
    engine.scenes.CreateScene("Next");
    engine.Frame();
    EXPECT_EQ(&T::Instance(engine), first);
    EXPECT_EQ(&first->gameObject().scene(), &engine.scenes.persistentScene());
}

// The per-scene line: a copy stays, unregistered; the instance does not cross loads.
template <class T>
void CheckSceneLine(Engine& engine) {
    auto [first, second] = MakeTwo<T>(engine);
    EXPECT_EQ(&T::Instance(engine), first);
    EXPECT_FALSE(second->gameObject().IsDestroying());
    engine.scenes.CreateScene("Next");
    engine.Frame();
    // The pair went away with its scene, so the next `Instance` call has nothing to find.
    EXPECT_EQ(engine.FindByPath("/A"), nullptr);
    T& made = T::Instance(engine);  // none left: one is made on an object named after the type
    // The template runs for both types, so either type name is accepted.
    EXPECT_TRUE(made.gameObject().name == "Local" || made.gameObject().name == "LocalPro") << made.gameObject().name;
    EXPECT_EQ(&made.gameObject().scene(), engine.scenes.activeScene());
}
}  // namespace

TEST_F(SelfRegisteringTest, TheSurvivingLinesKeepTheirFirstInstanceAndDropCopies) {
    CheckSurvivingLine<Keeper>(engine);
    CheckSurvivingLine<KeeperPro>(engine);
    // The two types are unrelated, so their pointers compare only after conversion to the common
    // Component base.
    EXPECT_NE(static_cast<Component*>(&Keeper::Instance(engine)),
              static_cast<Component*>(&KeeperPro::Instance(engine)));
}

TEST_F(SelfRegisteringTest, ThePerSceneLinesKeepCopiesUnregisteredAndStayInTheirScene) {
    CheckSceneLine<Local>(engine);
    CheckSceneLine<LocalPro>(engine);
}

TEST_F(SelfRegisteringTest, InstanceFindsAnActiveOneBeforeMakingOne) {
    auto [first, second] = MakeTwo<Local>(engine);
    // The frame completes the destruction; after it the lookup must settle on B, the copy that had
    // stayed unregistered.
    engine.Destroy(&first->gameObject());
    engine.Frame();
    EXPECT_EQ(&Local::Instance(engine), second);

    Scene& scene = engine.scenes.CreateScene("Find");
    GameObject* holder = scene.CreateObject("Holder");
    // The holder has to be inactive before the component is added, otherwise Keeper would wake and
    // register at once.
    holder->SetActive(false);
    Keeper* asleep = holder->AddComponent<Keeper>();  // not awake: not registered
    Keeper& made = Keeper::Instance(engine);
    EXPECT_NE(&made, asleep);
    EXPECT_EQ(made.gameObject().name, "Keeper");
    // Only Holder remains as a root here, although `Instance` has just created another object.
    EXPECT_EQ(scene.roots().size(), 1u) << "the new object moved to the surviving scene";
}

TEST_F(SelfRegisteringTest, TheInternalLineRegistersTheFirstAndReadsAbsentOnceItIsGone) {
    auto [first, second] = MakeTwo<Inner>(engine);
    EXPECT_EQ(Inner::Current(engine), first);
    engine.Destroy(&first->gameObject());
    engine.Frame();
    // B still exists at this point, yet it is not promoted: this line does not search for a
    // replacement. Only a newly added component fills the empty place.
    EXPECT_EQ(Inner::Current(engine), nullptr);
    GameObject* third = engine.scenes.activeScene()->CreateObject("C");
    Inner* fresh = third->AddComponent<Inner>();
    EXPECT_EQ(Inner::Current(engine), fresh);
    EXPECT_NE(second, fresh);
}
