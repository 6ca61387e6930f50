/*
 * Checks mission 1's opening from the dialogue shot through the loading shot to the walk. The
 * tests stop at fixed times, 11.5 s for the loading shot and 17 s for the walk, and compare
 * objects with their markers. The skip and a late typer event are tried as well, and a second
 * fixture repeats the run with another truck.
 */
#include "LevelsFixture.h"

#include "driving/CamRotate.h"
#include "levels/Level1.h"
#include "ui/Button.h"

namespace {
const std::string mission = "/Missions/Mission1";
const std::string markers = mission + "/Markers/";

class Level1Test : public LevelsTest {
protected:
    // The truck is the index of the selected one, which also picks the driver, tank, dummy and
    // arrow.
    explicit Level1Test(int32_t truck = 0) : LevelsTest({.mission = 1, .truck = truck}) {}
    Level1& script() { return Get<Level1>(mission); }
    CamRotate& drift() { return Get<CamRotate>(mission + "/CutSceneCam"); }
    // Runs to the first frame after the loading shot's hand-over to the walk.
    void RunToWalk() { RunUntil(17.0); }
};

TEST_F(Level1Test, TheDialogueShotPlacesTheCastAndTheDriftingCamera) {
    EXPECT_TRUE(PlacedAt("/Cast/Employee", markers + "Employee"));
    EXPECT_TRUE(PlacedAt("/Drivers/Driver0", markers + "Player"));
    EXPECT_TRUE(PlacedAt(mission + "/CutSceneCam", markers + "Cam"));
    EXPECT_EQ(script().ref_UIFader.Get(), GameController::Instance(engine).ref_UIFader.Get());

    RunUntil(0.3);  // step 2: the camera drifts round its look-at point
    EXPECT_TRUE(drift().enabled());
    EXPECT_EQ(drift().target.Get(), &Object(markers + "LookAt"));
    // The camera starts on its marker, so only two positions a second apart can show that it
    // drifts.
    const glm::vec3 before = Position(mission + "/CutSceneCam");
    RunUntil(1.3);
    EXPECT_GT(glm::distance(Position(mission + "/CutSceneCam"), before), 0.05f);

    RunUntil(11.5);  // the loading shot
    EXPECT_FALSE(drift().enabled());
    EXPECT_TRUE(PlacedAt(mission + "/CutSceneCam", markers + "Cam2"));
}

TEST_F(Level1Test, TheWalkStartsWithTheDriverAndTheDummyTruckAtTheirMarkers) {
    RunToWalk();
    EXPECT_TRUE(PlacedAt("/Drivers/Driver0", markers + "DriverStart"));
    EXPECT_TRUE(PlacedAt("/Props/DummyTruck0", markers + "TruckStart"));
    EXPECT_EQ(script().dummySelectedArrow.Get(), &Object("/Props/Arrow0"));
    EXPECT_EQ(LogCount("is absent"), 0);
}

// Index 3 means the dialogue is over. The start point is hidden by hand because a replayed
// hand-over would show it again, and the run to 30 s gives such a replay time to happen.
TEST_F(Level1Test, ALineCompletingAfterTheWalkBeganReplaysNothing) {
    RunToWalk();
    ASSERT_EQ(script().dialogueIdex, 3);
    Object("/Missions/Mission1/StartPoint").SetActive(false);
    Level_Instruction::typerHandler(engine).Invoke();
    RunUntil(30.0);
    EXPECT_FALSE(Shown(mission + "/StartPoint"));
    EXPECT_FALSE(Shown(mission + "/Loading/Water"));
}

// Skipping at 1 s must reach the walk by 2.3 s, long before it would come by itself.
TEST_F(Level1Test, SkipSceneIsTheSkipButton) {
    RunUntil(1.0);
    script().SkipScene();
    EXPECT_FALSE(Shown("/Canvas/Skip"));
    RunUntil(2.3);
    EXPECT_TRUE(Shown(mission + "/StartPoint"));
    EXPECT_TRUE(PlacedAt("/Props/DummyTruck0", markers + "TruckStart"));
}

class Level1SecondTruckTest : public Level1Test {
protected:
    Level1SecondTruckTest() : Level1Test(2) {}
};

// Truck 2 is used because index 0 would pass even if the selection were ignored. The objects of
// truck 0 must stay hidden.
TEST_F(Level1SecondTruckTest, TheSelectedTrucksTankDummyAndArrowAreShown) {
    EXPECT_TRUE(Shown("/Drivers/Driver2"));
    RunUntil(11.5);
    EXPECT_TRUE(Shown(mission + "/Loading/Tank2"));
    EXPECT_FALSE(Shown(mission + "/Loading/Tank0"));
    RunToWalk();
    EXPECT_EQ(script().activeDummyTruck, 2);
    EXPECT_EQ(script().dummySelectedTruck.Get(), &Object("/Props/DummyTruck2"));
    EXPECT_TRUE(Shown("/Props/DummyTruck2"));
    EXPECT_TRUE(Shown("/Props/Arrow2"));
    EXPECT_FALSE(Shown("/Props/DummyTruck0"));
    EXPECT_FALSE(Shown("/Props/Arrow0"));
    EXPECT_TRUE(PlacedAt("/Props/DummyTruck2", markers + "TruckStart"));
    EXPECT_TRUE(PlacedAt("/Drivers/Driver2", markers + "DriverStart"));
}
}  // namespace
