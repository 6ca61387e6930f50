/*
 * Checks the missions that open without a walk: when the countdown starts, where the truck and
 * cast stand, which bonuses are set and how the tank is painted. The fixture loads a mission, with
 * a chosen random seed where the test needs one, and the tests then run to a time or to the frame
 * where a condition first holds. Frames last 0.01 s and the first one is frame 1, so 0.1 s after
 * it is frame 11.
 */
#include "LevelsFixture.h"

#include "core/AllStuff.h"
#include "core/UIFader.h"
#include "driving/PlayerSelection.h"
#include "driving/Timer.h"
#include "engine/Random.h"
#include "levels/Level_2.h"
#include "levels/Level_3.h"
#include "levels/Level_5.h"
#include "render/MeshRenderer.h"

#include <algorithm>

namespace {
// The order matters: a script's num is used as the index into this list.
const std::vector<std::string> tankTextures = {"textures/tank_silver.png", "textures/tank_red.png",
                                               "textures/tank_blue.png"};

// The main textures of a container's materials.
std::vector<std::string> TexturesOn(const MeshRenderer& renderer) {
    std::vector<std::string> textures;
    for (const Material& material : renderer.materials) textures.push_back(material.mainTexture);
    return textures;
}

class Mission2Test : public LevelsTest {
protected:
    Mission2Test() : LevelsTest({.mission = 2}) {}
};

// FrameWhen gives the first frame on which the timer is no longer stopped, so a start one frame
// early or late fails.
TEST_F(Mission2Test, TheCountdownStartsATenthOfASecondInWithTheTruckAtItsMarker) {
    Timer& timer = Get<Timer>("/Timer");
    const long started = FrameWhen([&] { return !timer.stop; });
    EXPECT_EQ(started, 11);  // 0.1 s after the first frame
    EXPECT_FLOAT_EQ(timer.totalTime, 240.0f);
    EXPECT_TRUE(PlacedAt("/Trucks/Truck0", "/Missions/Mission2/Markers/Truck"));
    EXPECT_TRUE(PlacedAt("/Cast/PoliceMan", "/Missions/Mission2/Markers/Officer"));
}

// Hiding the panel does not stop the typing. The panel goes at frame 411, while 67 characters at
// 0.06 s take 4.02 s and finish at 4.18 s, frame 418; count moves to 1 only then.
TEST_F(Mission2Test, A67CharacterOpeningLineIsStillTypingWhenThePanelHides) {
    ASSERT_EQ(Get<Level_2>("/Missions/Mission2").initialDialogue.size(), 67u);
    // The guard skips the frames up to the start, so a panel that is not yet shown is not taken
    // for one that has been hidden.
    const long hidden = FrameWhen([&] { return Frame() > 11 && !Shown("/Canvas/DialoguePanel"); });
    EXPECT_EQ(hidden, 411);                                // 4.1 s in
    EXPECT_EQ(Get<Level_Instruction>("/Level").count, 0);  // its typing half runs on
    const long typed = FrameWhen([&] { return Get<Level_Instruction>("/Level").count == 1; });
    EXPECT_EQ(typed, 418);  // 0.05 s + 67 characters of 0.06 s after 0.11 s
}

// The delivery script of missions 3, 7, 9 and 10 and its bonus table by mission.
struct DeliveryCase {
    int mission;
    // Together with the mission it also makes the test's name unique, as mission 3 appears twice.
    int32_t levelNum;  // the script's, set before its bonuses are read
    // Expected for the time and the crash reward alike; when false, the amounts below are not
    // compared.
    bool armed;
    float speedSeconds;
    int32_t speedGold;
    float crashSeconds;
    int32_t crashGold;
};

class DeliveryTest : public LevelsTest, public ::testing::WithParamInterface<DeliveryCase> {
protected:
    // The parameter is already set when the fixture is built, so it can choose the mission to
    // load.
    DeliveryTest() : LevelsTest({.mission = GetParam().mission}) {}
    std::string root() const { return "/Missions/Mission" + std::to_string(GetParam().mission); }
};

TEST_P(DeliveryTest, SetsTheBonusObjectivesOfItsMissionFiveSecondsAfterTheHandOver) {
    const DeliveryCase& c = GetParam();
    // Has to be written before the run goes on, because the script picks its bonuses by this
    // number and not by the mission loaded.
    Get<Level_3>(root()).levelNum = c.levelNum;
    RunUntil(0.6);
    EXPECT_FALSE(Get<Timer>("/Timer").stop);
    EXPECT_TRUE(PlacedAt("/Trucks/Truck0", root() + "/TruckStart"));
    // 5 s after the check at 0.6 s, which leaves time for the bonuses to be set.
    RunUntil(5.6);
    const PlayerSelection& player = Get<PlayerSelection>("/Trucks");
    EXPECT_EQ(player.useTimeReward, c.armed);
    EXPECT_EQ(player.useCrashReward, c.armed);
    if (!c.armed) return;
    EXPECT_FLOAT_EQ(player.rewardTime, c.speedSeconds);
    EXPECT_EQ(player.amountToAdd, c.speedGold);
    EXPECT_FLOAT_EQ(player.crashConsTime, c.crashSeconds);
    EXPECT_EQ(player.addAmount, c.crashGold);
}

// The last case gives mission 3's script the number 5, for which it sets neither bonus.
INSTANTIATE_TEST_SUITE_P(
    ByMission, DeliveryTest,
    ::testing::Values(DeliveryCase{3, 3, true, 10, 70, 120, 50}, DeliveryCase{7, 7, true, 10, 50, 120, 70},
                      DeliveryCase{9, 9, true, 15, 100, 300, 80}, DeliveryCase{10, 10, true, 15, 100, 300, 100},
                      DeliveryCase{3, 5, false, 0, 0, 0, 0}),
    [](const auto& info) {
        return "Mission" + std::to_string(info.param.mission) + "LevelNum" + std::to_string(info.param.levelNum);
    });

class Mission7Test : public LevelsTest {
protected:
    Mission7Test() : LevelsTest({.mission = 7}) {}
};

TEST_F(Mission7Test, OffRoadIsShownAndTheCityHiddenBeforeTheOpeningFade) {
    // The scene's first frame ran the script's start: the fade has begun under a switched world.
    EXPECT_FALSE(Shown("/Missions/Mission7/City"));
    EXPECT_TRUE(Shown("/Missions/Mission7/OffRoad"));
    EXPECT_TRUE(Get<UIFader>("/Fader").co.IsRunning());
}

// The tank texture is drawn from the engine's random source, and the truck's tank
// carries it on every material, kept in original_M.
class TankTextureTest : public LevelsTest, public ::testing::WithParamInterface<uint32_t> {
protected:
    TankTextureTest() : LevelsTest({.mission = 3, .seed = GetParam()}) {}
};

// A second generator with the same seed repeats the script's draw. This holds only while that draw
// is the first one taken from the engine's source, so a new random draw earlier in the start would
// break it.
TEST_P(TankTextureTest, TheTanksMaterialsAllTakeThePickedTexture) {
    RunUntil(0.6);
    const Level_3& script = Get<Level_3>("/Missions/Mission3");
    Random replay(GetParam());
    EXPECT_EQ(script.num, replay.Range(0, 3));
    const MeshRenderer& tank = Get<MeshRenderer>("/Trailers/Trailer0");
    const std::string& picked = tankTextures.at(static_cast<size_t>(script.num));
    // The tank has two materials, and both must carry the picked texture.
    EXPECT_EQ(TexturesOn(tank), std::vector<std::string>(2, picked));
    EXPECT_EQ(script.original_M, tank.materials);
}

INSTANTIATE_TEST_SUITE_P(Seeds, TankTextureTest, ::testing::Values(1u, 2u, 3u, 7u, 11u, 5489u));

class Mission5Test : public LevelsTest, public ::testing::WithParamInterface<uint32_t> {
protected:
    Mission5Test() : LevelsTest({.mission = 5, .seed = GetParam()}) {}
};

// With one texture to choose from, the seed must make no difference, so each seed expects index 0
// and the red tank.
TEST_P(Mission5Test, AOneTextureListAlwaysGivesIndexZero) {
    RunUntil(0.2);
    EXPECT_EQ(Get<Level_5>("/Missions/Mission5").num, 0);
    EXPECT_EQ(TexturesOn(Get<MeshRenderer>("/Trailers/Trailer0")),
              std::vector<std::string>(2, "textures/tank_red.png"));
    EXPECT_TRUE(PlacedAt("/Trucks/Truck0", "/Missions/Mission5/Markers/Truck"));
    EXPECT_EQ(LogCount("is absent"), 0);
}

INSTANTIATE_TEST_SUITE_P(Seeds, Mission5Test, ::testing::Values(1u, 2u, 3u, 4u, 5u));

// The position in the developer log of the first line containing `text` (-1: none).
long FirstLogLine(const std::string& text) {
    const std::vector<std::string>& lines = DevLog::Lines();
    const auto found = std::find_if(lines.begin(), lines.end(),
                                    [&](const std::string& line) { return line.find(text) != std::string::npos; });
    return found == lines.end() ? -1 : static_cast<long>(found - lines.begin());
}

class Mission5StartTest : public LevelsTest {
protected:
    Mission5StartTest() : LevelsTest({.mission = 5}) {}
};

// Emptying both references makes each step log its own absence, and the order of the two log lines
// then shows the order of the steps. Both must be emptied before the run reaches those steps.
TEST_F(Mission5StartTest, TheTruckIsBroughtOutBeforeItsTankIsPainted) {
    GameController::Instance(engine).ref_AllStuff->truck_Container = {};
    Get<Level_5>("/Missions/Mission5").container_M.clear();
    RunUntil(0.2);
    const long brought = FirstLogLine("AllStuff: truck_Container is absent");
    const long painted = FirstLogLine("Level_5: container_M[0] is absent");
    // A line that was never logged gives -1, which would pass the comparison below, so both must
    // be found first.
    ASSERT_GE(brought, 0);
    ASSERT_GE(painted, 0);
    EXPECT_LT(brought, painted);
    // The absent references must not stop the start: the truck is still placed and its trailer
    // shown.
    EXPECT_TRUE(PlacedAt("/Trucks/Truck0", "/Missions/Mission5/Markers/Truck"));
    EXPECT_TRUE(Shown("/Trailers/Trailer0"));
}
}  // namespace
