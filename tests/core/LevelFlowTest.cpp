/*
 * Follows a chosen level from the loading screen into the gameplay scene. The registry's levelNum
 * is the shared state: it is set before "Gameplay" loads, and LevelManager then leaves just that
 * mission root active. The loading tests show the hidden /LoadingScreen object, run frames past
 * its wait, and look at the scene load it starts, the bar and the text. Two more tests cover
 * screens that end up loading nothing.
 */
#include "CoreFixture.h"
#include "audio/AudioPlayer.h"
#include "core/GameController.h"
#include "core/LevelManager.h"
#include "core/LoadingScene.h"
#include "core/StoreKeys.h"
#include "engine/DevLog.h"
#include "engine/Scene.h"
#include "store/PlayerPrefs.h"
#include "ui/Slider.h"
#include "ui/Text.h"

namespace {
using LevelFlowTest = CoreFixture;

// Reads each root's own flag in index order. The lookup result is used without a check, so a scene
// holding /Mission0 to /Mission4 must be loaded first.
std::vector<bool> MissionsActive(const Engine& engine) {
    std::vector<bool> active;
    for (int i = 0; i < 5; ++i) active.push_back(engine.FindByPath("/Mission" + std::to_string(i))->activeSelf());
    return active;
}
}  // namespace

TEST_F(LevelFlowTest, OnlyTheChosenMissionIsActiveAndItsSiblingsNeverWake) {
    struct Case {
        int levelNum;
        std::vector<bool> active;
    };
    const std::vector<Case> cases{
        {2, {false, false, true, false, false}},   {0, {true, false, false, false, false}},
        {4, {false, false, false, false, true}},   {5, {false, false, false, false, false}},  // past the list: nothing
        {-1, {false, false, false, false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("levelNum " + std::to_string(c.levelNum));
        // The Awake counts below are per case, so lines logged by the previous load must go first.
        DevLog::ClearLines();
        GameController::Instance(engine).levelNum = c.levelNum;
        engine.clock.timeScale = 0.0f;  // left paused
        Load("Gameplay");
        EXPECT_EQ(MissionsActive(engine), c.active);
        EXPECT_EQ(engine.clock.timeScale, 1.0f);
        auto* manager = &Get<LevelManager>("/LevelManager");
        EXPECT_EQ(manager->level_No, c.levelNum);
        // Each load brings a new manager, and the registry must point at that one rather than at
        // the one from the case before.
        EXPECT_EQ(GameController::Instance(engine).ref_LevelManager.Get(), manager);
        EXPECT_FALSE(manager->GameOver());
        EXPECT_FALSE(manager->GameWin());
        for (int i = 0; i < 5; ++i) {
            // A mission switched off after waking would still have logged its Awake, so a count of
            // 0 shows that it was off before it could wake.
            EXPECT_EQ(LogCount("Mission" + std::to_string(i) + ": Awake"), c.active[static_cast<size_t>(i)] ? 1 : 0)
                << i;
        }
    }
}

TEST_F(LevelFlowTest, AnAbsentMissionRootIsReportedAndTheOthersAreStillSet) {
    GameController::Instance(engine).levelNum = 1;
    Scene& scene = engine.scenes.CreateScene("Built");
    GameObject* zero = scene.CreateObject("Zero");
    GameObject* one = scene.CreateObject("One");
    one->SetActive(false);
    GameObject* holder = scene.CreateObject("Manager");
    // The holder stays inactive until ref_Level is filled; otherwise the manager would wake with
    // an empty list as soon as it is added.
    holder->SetActive(false);
    auto* manager = holder->AddComponent<LevelManager>();
    // levelNum 1 picks the null entry, so neither real root is the chosen one. Zero starts active
    // and has to be switched off even though the entry after it is absent.
    manager->ref_Level = {zero, nullptr, one};
    holder->SetActive(true);
    EXPECT_EQ(LogCount("LevelManager: ref_Level[1] is absent"), 1);
    EXPECT_FALSE(zero->activeSelf());
    EXPECT_FALSE(one->activeSelf());
}

// Exact halves show the rule: 12.5 goes down to 12, 37.5 up to 38 and 62.5 down to 62.
TEST(LoadingText, IsTheProgressInWholePercentRoundedHalfToEven) {
    const std::vector<std::pair<float, std::string>> cases{
        {0.0f, "0 %"},  {0.5f, "50 %"},    {0.125f, "12 %"}, {0.375f, "38 %"}, {0.625f, "62 %"},
        {0.9f, "90 %"}, {0.999f, "100 %"}, {1.0f, "100 %"},  {0.004f, "0 %"},  {0.015f, "2 %"},
    };
    for (const auto& [progress, text] : cases) EXPECT_EQ(LoadingScene::ProgressText(progress), text) << progress;
}

TEST_F(LevelFlowTest, TheLoadingScreenPlaysItsMusicWaitsThenLoadsWithAProgressBar) {
    PlayerPrefs::SetInt(engine, StoreKeys::MusicValue, 1);  // the loading music ignores the switch
    GameController::Instance(engine).levelNum = 3;
    Load("Level_Selection");
    auto* player = &Get<AudioPlayer>("/SoundManager");
    auto* screen = &Get<LoadingScene>("/LoadingScreen");
    ASSERT_TRUE(player && screen);
    EXPECT_FALSE(player->isPlaying());

    engine.clock.timeScale = 0.0f;
    Object("/LoadingScreen").SetActive(true);
    EXPECT_EQ(engine.clock.timeScale, 1.0f);
    EXPECT_TRUE(player->isPlaying());
    EXPECT_EQ(player->clip, screen->loadingClip);

    // Just short of the three-second wait, so the load must not have begun yet.
    engine.RunSeconds(2.95);
    EXPECT_FALSE(screen->canLoad);
    EXPECT_EQ(screen->ref_Loading_Sync, nullptr);
    while (!screen->canLoad) engine.Frame();
    EXPECT_NE(screen->ref_Loading_Sync, nullptr);
    // The loop above stops on a whole frame, so the moment may be off by one frame plus rounding.
    EXPECT_NEAR(engine.clock.time, 3.0, 1.0 / 60 + 1e-6);
    EXPECT_EQ(Get<Text>("/LoadingScreen/Text").text, "") << "the bar waits for the load's first report";

    // The load read the scene at the end of that frame (0.9); the next frame shows it,
    // and at its end the new scene takes over. What the frame drew:
    float bar = -1;
    std::string text;
    // The values are sampled while the frame is drawn, because once Frame returns the loading
    // screen's scene has been replaced.
    engine.drawHook = [&] {
        bar = Get<Slider>("/LoadingScreen/Bar").value();
        text = Get<Text>("/LoadingScreen/Text").text;
    };
    engine.Frame();
    // The hook holds references to locals of this test and looks up objects of the old scene, so
    // it must not run again.
    engine.drawHook = nullptr;
    EXPECT_FLOAT_EQ(bar, 0.9f);
    EXPECT_EQ(text, "90 %");
    EXPECT_EQ(engine.scenes.activeScene()->name, "Gameplay");
    EXPECT_TRUE(Object("/Mission3").activeSelf());
}

TEST_F(LevelFlowTest, AScreenThatIsNoGameplayLoaderNeverLoadsNorMovesItsBar) {
    Load("Level_Selection");
    auto* screen = &Get<LoadingScene>("/LoadingScreen");
    screen->isGamePlay = false;
    Object("/LoadingScreen").SetActive(true);
    engine.RunSeconds(5);
    // The wait still runs out and sets canLoad; isGamePlay only decides whether a load follows.
    EXPECT_TRUE(screen->canLoad);
    EXPECT_EQ(screen->ref_Loading_Sync, nullptr);
    EXPECT_EQ(engine.scenes.activeScene()->name, "Level_Selection");
    EXPECT_EQ(Get<Text>("/LoadingScreen/Text").text, "");
}

TEST_F(LevelFlowTest, ALoadOfAnUnknownSceneIsLoggedAndTheScreenStays) {
    Load("Level_Selection");
    Get<LoadingScene>("/LoadingScreen").next_Scene = "Nowhere";
    Object("/LoadingScreen").SetActive(true);
    // Long enough to get past the wait, so the load has really been tried and refused.
    engine.RunSeconds(4);
    EXPECT_EQ(engine.scenes.activeScene()->name, "Level_Selection");
    EXPECT_EQ(LogCount("unknown scene Nowhere"), 1);
    EXPECT_EQ(Get<Text>("/LoadingScreen/Text").text, "");
}
