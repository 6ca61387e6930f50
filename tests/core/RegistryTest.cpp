/*
 * Checks the GameController registry: how it comes into being, how long it lasts and how other
 * components appear in it. The first Instance call creates it on a "-SingletonManager" object in
 * the persistent scene, which is why its fields outlive scene loads. Components write themselves
 * into its reference fields when they wake or are enabled, the latest one wins, and a field reads
 * as null once its component is destroyed. The remaining tests cover its coroutine helper and its
 * access by name through GlobalObjects.
 */
#include "CoreFixture.h"
#include "core/AllStuff.h"
#include "core/GameController.h"
#include "core/LevelManager.h"
#include "engine/GlobalObjects.h"
#include "engine/Scene.h"
#include "engine/TypeInfo.h"
#include "minimap/MiniMap.h"

namespace {
using RegistryTest = CoreFixture;

// Counts root objects only, in the active and the persistent scene together, so a second holder in
// either one would show up.
int HoldersNamed(Engine& engine, const std::string& name) {
    int count = 0;
    for (Scene* scene : {engine.scenes.activeScene(), &engine.scenes.persistentScene()}) {
        for (auto& root : scene->roots()) count += root->name == name ? 1 : 0;
    }
    return count;
}

// Registers as the registry's `ref_AllStuff` each time it is enabled, as the
// showroom does with `ref_TruckSelection`.
class ReEnabledStuff : public AllStuff {
public:
    void OnEnable() override { GameController::Instance(engine()).ref_AllStuff = this; }
};

// The coroutine keeps marks as a reference across the wait, so the vector must outlive the
// routine.
Routine WaitThenMark(float seconds, std::vector<std::string>& marks) {
    co_await Wait(seconds);
    marks.push_back("routine done");
}
}  // namespace

TEST_F(RegistryTest, TheFirstReadMakesOneHolderAndOneRegistryThatLastAcrossSceneLoads) {
    engine.scenes.CreateScene("Empty");
    // Counted before the first Instance call, since that call itself creates the holder.
    EXPECT_EQ(HoldersNamed(engine, "-SingletonManager"), 0);
    GameController& registry = GameController::Instance(engine);
    EXPECT_EQ(HoldersNamed(engine, "-SingletonManager"), 1);
    GameObject* holder = engine.FindByPath("/-SingletonManager");
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(&holder->scene(), &engine.scenes.persistentScene());
    EXPECT_EQ(holder->GetComponents<GameController>().size(), 1u);
    EXPECT_EQ(&GameController::Instance(engine), &registry);

    registry.levelNum = 4;
    registry.ref_Screen_Index = 1;
    Load("Gameplay");
    EXPECT_EQ(&GameController::Instance(engine), &registry);
    // Neither value is written again after the load, so they can only have come through on the
    // surviving registry.
    EXPECT_EQ(registry.levelNum, 4);
    EXPECT_EQ(registry.ref_Screen_Index, 1);
    EXPECT_EQ(HoldersNamed(engine, "-SingletonManager"), 1);
}

TEST_F(RegistryTest, AReferenceToADestroyedComponentReadsAsAbsent) {
    Load("Gameplay");
    GameController& registry = GameController::Instance(engine);
    ASSERT_NE(registry.ref_LevelManager.Get(), nullptr);
    ASSERT_NE(registry.ref_AllStuff.Get(), nullptr);
    engine.Destroy(&Object("/LevelManager"));
    // The reference is read after a full frame, once the destruction has been carried out.
    engine.Frame();
    EXPECT_EQ(registry.ref_LevelManager.Get(), nullptr);
    // A scene without those components leaves the rest absent after the load too.
    Load("Menu");
    EXPECT_EQ(registry.ref_AllStuff.Get(), nullptr);
    EXPECT_NE(registry.ref_soundController.Get(), nullptr);  // it survives with the settings
}

TEST_F(RegistryTest, ARegistrationOnEveryEnableRewritesTheFieldEachTime) {
    Scene& scene = engine.scenes.CreateScene("Showroom");
    auto* first = scene.CreateObject("First")->AddComponent<ReEnabledStuff>();
    auto* second = scene.CreateObject("Second")->AddComponent<ReEnabledStuff>();
    GameController& registry = GameController::Instance(engine);
    // Both components were enabled as they were added, so the later one holds the field.
    EXPECT_EQ(registry.ref_AllStuff.Get(), second);
    first->gameObject().SetActive(false);
    first->gameObject().SetActive(true);
    EXPECT_EQ(registry.ref_AllStuff.Get(), first);
    // Switching the component itself off and on counts as an enable, just as toggling its whole
    // object did above.
    second->SetEnabled(false);
    second->SetEnabled(true);
    EXPECT_EQ(registry.ref_AllStuff.Get(), second);
}

TEST_F(RegistryTest, TheLastConstructedRegistryIsTheInstance) {
    Load("Menu");
    GameController& first = GameController::Instance(engine);
    // Adding another registry moves Instance over to it, although the first one still exists.
    auto* second = engine.scenes.persistentScene().CreateObject("Other")->AddComponent<GameController>();
    EXPECT_EQ(&GameController::Instance(engine), second);
    EXPECT_NE(&first, second);
}

TEST_F(RegistryTest, ExcecuteAfterCoroutineCallsTheActionOnceTheRoutineHasEnded) {
    Load("Menu");
    GameController& registry = GameController::Instance(engine);
    std::vector<std::string> marks;
    RoutineHandle handle =
        registry.ExcecuteAfterCoroutine(WaitThenMark(1.0f, marks), [&marks] { marks.push_back("action"); });
    // Stops shortly before the one-second wait ends; the further 0.1 seconds below carry it to
    // 1.05, past the end.
    engine.RunSeconds(0.95);
    EXPECT_TRUE(marks.empty());
    EXPECT_TRUE(handle.IsRunning());
    engine.RunSeconds(0.1);
    // The order matters: the action must come after the routine's own last step, not merely after
    // the wait.
    EXPECT_EQ(marks, (std::vector<std::string>{"routine done", "action"}));
    EXPECT_FALSE(handle.IsRunning());

    // Stopping the outer sequence never calls the action.
    marks.clear();
    handle = registry.ExcecuteAfterCoroutine(WaitThenMark(1.0f, marks), [&marks] { marks.push_back("action"); });
    // Deactivating the object stops its coroutines, and activating it again does not resume them,
    // so both the inner mark and the action stay away.
    registry.gameObject().SetActive(false);
    registry.gameObject().SetActive(true);
    engine.RunSeconds(2);
    EXPECT_TRUE(marks.empty());
}

TEST_F(RegistryTest, ScenariosReachTheRegistryAsAProcessWideObjectMadeOnFirstRead) {
    Load("Menu");
    const GlobalObjects::Target target = GlobalObjects::Find(engine, "GameController");
    ASSERT_NE(target.type, nullptr);
    // The target is an untyped pointer to the Component base. The cast goes through Component
    // first because a base may lie at another address than the derived object.
    EXPECT_EQ(target.object, static_cast<void*>(static_cast<Component*>(&GameController::Instance(engine))));
    ASSERT_NE(target.type->FindField("levelNum"), nullptr);
    // The field's write function turns the live member into a Value; here it reads the untouched
    // levelNum.
    EXPECT_EQ(target.type->FindField("levelNum")->write(target.object), Value(0));
}

TEST_F(RegistryTest, TheMiniMapRegistersWhenItsObjectIsCreated) {
    Scene& scene = engine.scenes.CreateScene("Map");
    GameController& registry = GameController::Instance(engine);
    MiniMap* shown = scene.CreateObject("MiniMap")->AddComponent<MiniMap>();
    EXPECT_EQ(registry.ref_MiniMap.Get(), shown);

    // One made inside a hidden panel registers once the panel first shows.
    GameObject* panel = scene.CreateObject("Panel");
    panel->SetActive(false);
    MiniMap* hidden = panel->CreateChild("MiniMap")->AddComponent<MiniMap>();
    // The panel is inactive, so the new map has not woken and the earlier one keeps the field.
    EXPECT_EQ(registry.ref_MiniMap.Get(), shown);
    panel->SetActive(true);
    EXPECT_EQ(registry.ref_MiniMap.Get(), hidden);

    const GlobalObjects::Target target = GlobalObjects::Find(engine, "GameController");
    ASSERT_NE(target.type->FindField("ref_MiniMap"), nullptr);
    // A reference is given out as the scene path of the object it points to, not as a pointer.
    EXPECT_EQ(target.type->FindField("ref_MiniMap")->write(target.object), Value("/Panel/MiniMap"));
}
