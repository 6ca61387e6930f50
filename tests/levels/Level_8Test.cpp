/*
 * Steps mission 8's intro to fixed game times and checks where the truck, its dummy and the
 * employee stand and which props are shown. The hand-over to the real truck is reached both by
 * letting the intro play out and by skipping it, and a derived fixture repeats the run with
 * another truck.
 */
#include "LevelsFixture.h"

#include "levels/Level_8.h"

namespace {
const std::string mission = "/Missions/Mission8";
const std::string markers = mission + "/Markers/";

class Level_8Test : public LevelsTest {
protected:
    explicit Level_8Test(int32_t truck = 0) : LevelsTest({.mission = 8, .truck = truck}) {}
    Level_8& script() { return Get<Level_8>(mission); }
    Level_Instruction& typer() { return Get<Level_Instruction>("/Level"); }
};

TEST_F(Level_8Test, TheFirstLineComesThreePointOneSecondsIn) {
    const long said = FrameWhen([&] { return typer().typerRef.IsRunning(); });
    EXPECT_EQ(said, 311);
    // The index is already 1 when the line starts, so 1 here does not mean that the line has
    // completed.
    EXPECT_EQ(script().dialogueIdex, 1);
    EXPECT_TRUE(PlacedAt(mission + "/Cam", markers + "Cam"));
    EXPECT_TRUE(PlacedAt("/Drivers/Driver0", markers + "Driver"));
    EXPECT_TRUE(PlacedAt("/Props/DummyTruck0", markers + "DummyTruck"));
    EXPECT_TRUE(PlacedAt("/Cast/Employee", markers + "Employee"));
}

TEST_F(Level_8Test, TheHandOverMovesTheDummyTruckAndTheEmployeeAway) {
    RunUntil(10.3);
    // Ends the test if the hand-over has not run by 10.3 s, since the placements below depend on
    // it.
    ASSERT_FALSE(script().justOneTime);
    EXPECT_TRUE(PlacedAt("/Trucks/Truck0", markers + "Truck"));
    EXPECT_TRUE(PlacedAt("/Props/DummyTruck0", markers + "DummyTruckAway"));
    EXPECT_TRUE(PlacedAt("/Cast/Employee", markers + "EmployeeAway"));
    EXPECT_EQ(LogCount("is absent"), 0);
}

TEST_F(Level_8Test, ASkipDuringLineOneHandsOverOnceAndTheLineRunsNoStep) {
    RunUntil(4.0);
    script().SkipScene();
    RunUntil(5.3);
    EXPECT_TRUE(PlacedAt("/Trucks/Truck0", markers + "Truck"));
    // Displaced after the first hand-over, so that a second one would show by returning the truck
    // to its marker.
    Object("/Trucks/Truck0").transform.SetPosition({1.0f, 0.85f, 1.0f});
    RunUntil(12.0);  // line 1 completed at 6.0 s
    EXPECT_EQ(script().dialogueIdex, 1);
    EXPECT_LT(glm::distance(Position("/Trucks/Truck0"), glm::vec3(1.0f, 0.85f, 1.0f)), 1e-4f);
}

class Level_8ThirdTruckTest : public Level_8Test {
protected:
    Level_8ThirdTruckTest() : Level_8Test(2) {}
};

TEST_F(Level_8ThirdTruckTest, TheCallAndTheHandOverUseTheSelectedTrucksProps) {
    RunUntil(0.2);
    EXPECT_TRUE(Shown("/Props/Mobile2"));
    EXPECT_TRUE(Shown("/Props/DummyTruck2"));
    EXPECT_TRUE(Shown("/Props/DummyTank2"));
    // Props numbered 0 would show here if the selected truck were ignored.
    EXPECT_FALSE(Shown("/Props/Mobile0"));
    EXPECT_FALSE(Shown("/Props/DummyTruck0"));
    RunUntil(10.3);
    EXPECT_TRUE(Shown(mission + "/Oil2"));
    EXPECT_FALSE(Shown(mission + "/Oil0"));
    EXPECT_FALSE(Shown("/Props/Mobile2"));
    EXPECT_FALSE(Shown("/Props/DummyTank2"));
    EXPECT_TRUE(PlacedAt("/Props/DummyTruck2", markers + "DummyTruckAway"));
    EXPECT_TRUE(PlacedAt("/Trucks/Truck2", markers + "Truck"));
}
}  // namespace
