// Two engines in one process, each with its own profile folder and store, played
// side by side: nothing one of them does shows in the other.
#include "autoplay/Autoplay.h"
#include "core/GameController.h"
#include "core/StoreKeys.h"
#include "engine/Engine.h"
#include "engine/Profile.h"
#include "scenario/ScenarioRunner.h"
#include "store/PlayerPrefs.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {
// One player: an engine on the game's content, a fresh profile folder of its own.
struct Player {
    explicit Player(uint32_t seed) : runner(engine) {
        engine.random.Seed(seed);
        std::string error;
        EXPECT_TRUE(engine.scenes.SetContentDir("content", &error)) << error;
        EXPECT_TRUE(Profile::UseTemporaryFolder(engine));
    }
    // Runs scenario lines on this player's engine; failures name the player.
    void Run(const std::string& who, const std::string& lines) {
        EXPECT_EQ(runner.RunText(who, lines), ScenarioRunner::passed) << runner.LastMessage();
    }

    Engine engine;
    ScenarioRunner runner;
};

// Frames of both, one of each in turn.
void Interleave(Player& a, Player& b, int frames) {
    for (int i = 0; i < frames; ++i) {
        a.engine.Frame();
        b.engine.Frame();
    }
}
}  // namespace

TEST(TwoEnginesTest, AMissionAndTheMenusPlayedSideBySideKeepTheirOwnRegistryClockAndStore) {
    Player mission(1), menus(2);
    EXPECT_NE(Profile::Folder(mission.engine), Profile::Folder(menus.engine));

    mission.Run("mission", R"(
fresh
pref set Gold 250
pref set UnlockedMissions 2
set @GameController GameController.levelNum 2
scene Gameplay
)");
    menus.Run("menus", R"(
fresh
pref set Gold 900
fps 30
scene Main_Menu
frames 5
)");
    EXPECT_NE(&GameController::Instance(mission.engine), &GameController::Instance(menus.engine));
    mission.Run("mission", "expect @GameController GameController.levelNum 2\nexpect @Time Time.frameCount 1\n");
    menus.Run("menus", "expect @GameController GameController.levelNum 0\nexpect @Time Time.frameCount 6\n");

    // Mission 3's first fuel stop, frame by frame beside the menus.
    Interleave(mission, menus, 180);
    mission.Run("mission",
                "expect-active /Missions/Mission3/Stops/Fuel1 true\n"
                "teleport /Trucks/Truck0 /Missions/Mission3/Stops/Fuel1\n");
    Interleave(mission, menus, 420);
    mission.Run("mission", R"(
expect /Trucks PlayerSelection.completedTask 30
expect-active /Missions/Mission3/Stops/Fuel2 true
wait 1
teleport /Trucks/Truck0 /Missions/Mission3/Stops/Fuel2
wait 7
wait 1
teleport /Trucks/Truck0 /Missions/Mission3/Stops/Finish
wait 4
expect /LevelManager LevelManager.GameWin true
expect @GameController GameController.levelNum 3
pref expect UnlockedMissions 3
wait 15
)");
    menus.Run("menus", R"(
expect-scene Main_Menu
expect @GameController GameController.levelNum 0
pref expect UnlockedMissions 0
pref expect Gold 900
expect @Time Time.frameCount 606
)");
    EXPECT_GT(PlayerPrefs::GetInt(mission.engine, StoreKeys::Gold), 250) << "the win paid into its own store";
    EXPECT_EQ(PlayerPrefs::GetInt(menus.engine, StoreKeys::Gold), 900);
}

TEST(TwoEnginesTest, TwoWholeGamesPlayedFrameByFrameEachWinAllTenOnTheirOwnProfile) {
    Player first(1), second(4);
    Autoplay one(first.engine, {}), two(second.engine, {});
    std::string error;
    ASSERT_TRUE(one.Begin(error)) << error;
    ASSERT_TRUE(two.Begin(error)) << error;
    bool oneOn = true, twoOn = true;
    for (int frame = 0; frame < 60 * 1800 && (oneOn || twoOn); ++frame) {
        if (oneOn && (oneOn = one.Step())) first.engine.Frame();
        if (twoOn && (twoOn = two.Step())) second.engine.Frame();
    }
    std::ostringstream firstReport, secondReport;
    ASSERT_EQ(one.Report(firstReport), 0) << firstReport.str();
    ASSERT_EQ(two.Report(secondReport), 0) << secondReport.str();
    // Each report checked its tallies against its own store; the stores stand apart.
    for (Player* player : {&first, &second}) {
        EXPECT_EQ(PlayerPrefs::GetInt(player->engine, StoreKeys::UnlockedMissions), 9);
    }
    const std::string firstGold = "\"Gold\" " + std::to_string(PlayerPrefs::GetInt(first.engine, StoreKeys::Gold));
    const std::string secondGold = "\"Gold\" " + std::to_string(PlayerPrefs::GetInt(second.engine, StoreKeys::Gold));
    EXPECT_NE(firstReport.str().find(firstGold), std::string::npos) << firstReport.str();
    EXPECT_NE(secondReport.str().find(secondGold), std::string::npos) << secondReport.str();
}
