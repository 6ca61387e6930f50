/*
 * Steps mission 6's intro to chosen game times and compares the cast, the driver, the truck and
 * its props with the mission's marker objects. The base fixture loads the scene at 100 frames per
 * second, so a frame number divided by 100 is the game time. Times are absolute: changing the
 * text, voice or delay of an early line can shift the moments checked after it.
 */
#include "LevelsFixture.h"

#include "levels/Level_6.h"
#include "nav/NavAgent.h"
#include "render/Animator.h"

namespace {
const std::string mission = "/Missions/Mission6";
const std::string markers = mission + "/Markers/";

class Level_6Test : public LevelsTest {
protected:
    // The default argument gives TEST_F the default constructor it needs, while a derived fixture
    // can pass another truck index, counted from 0.
    explicit Level_6Test(int32_t truck = 0) : LevelsTest({.mission = 6, .truck = truck}) {}
    Level_6& script() { return Get<Level_6>(mission); }
    Level_Instruction& typer() { return Get<Level_Instruction>("/Level"); }
    std::string driver() const { return "/Drivers/Driver0"; }
    // Line 5 completes at 24.16 s and the walk begins.
    static constexpr double walkStarts = 24.16;
};

TEST_F(Level_6Test, TheFirstLineComesAfterTheDriveUpAndItsStepFiveSecondsLater) {
    // FrameWhen gives -1 if the condition has not held after 6000 frames (60 s), so a line that
    // never starts fails the comparison instead of hanging the test.
    const long said = FrameWhen([&] { return typer().typerRef.IsRunning(); });
    EXPECT_EQ(said, 631);  // 6.3 s after the first frame
    EXPECT_TRUE(PlacedAt("/Cast/PoliceMan", markers + "Officer2"));
    EXPECT_TRUE(PlacedAt("/Cast/PoliceCar", markers + "CarParked"));
    const long stepped = FrameWhen([&] { return script().dialogueIdex == 1; });
    EXPECT_EQ(stepped, 1131);
}

TEST_F(Level_6Test, AFirstLineOverBeforeItsStepComesLeavesTheIntroWaitingForTheSkip) {
    // Five characters take 0.05 + 5 * 0.06 = 0.35 s to type and the voice lasts 1 s, so the line
    // is over about 1.35 s after it starts, well before its step at 5 s. No completion is left to
    // follow that step, and dialogueIdex stays at 1.
    script().clip1 = std::make_shared<AudioClip>(AudioClip{"short", 1.0f});
    script().dialogue1 = "Halt.";
    RunUntil(20.0);
    EXPECT_EQ(script().dialogueIdex, 1);
    EXPECT_TRUE(Shown("/Canvas/Skip"));
    EXPECT_FALSE(Get<Animator>("/Cast/Employee").GetBool("IsTalking"));
}

TEST_F(Level_6Test, TheEmployeeTurnsForLineTwoWhereItStands) {
    RunUntil(12.4);
    ASSERT_EQ(script().dialogueIdex, 2);
    // The turn takes only the rotation of EmployeeTurn while the position stays at Employee, so
    // PlacedAt, which wants both from one marker, does not fit.
    EXPECT_TRUE(Facing("/Cast/Employee", markers + "EmployeeTurn"));
    EXPECT_LT(Apart("/Cast/Employee", markers + "Employee"), 1e-4f);
    RunUntil(17.0);
    EXPECT_TRUE(PlacedAt("/Cast/PoliceMan", markers + "Officer3"));
    RunUntil(19.0);
    EXPECT_TRUE(PlacedAt(driver(), markers + "Driver2"));
}

TEST_F(Level_6Test, OfficerAndEmployeeWalkOverTheNavigationMeshToTheParkedCar) {
    RunUntil(walkStarts + 0.1);
    NavAgent& officer = Get<NavAgent>("/Cast/PoliceMan");
    NavAgent& employee = Get<NavAgent>("/Cast/Employee");
    EXPECT_TRUE(officer.enabled());
    EXPECT_TRUE(employee.enabled());
    EXPECT_TRUE(officer.hasPath());
    EXPECT_TRUE(employee.hasPath());
    RunUntil(walkStarts + 3.0);  // the steering has stopped; the agents walk on
    EXPECT_FALSE(script().walk);
    EXPECT_GT(Apart("/Cast/PoliceMan", markers + "CarParked"), 1.0f);
    RunUntil(walkStarts + 9.5);
    EXPECT_LT(Apart("/Cast/PoliceMan", markers + "CarParked"), 0.3f);  // standing on the mesh
    EXPECT_LT(Apart("/Cast/Employee", markers + "CarParked"), 0.3f);   // standing on the mesh
    EXPECT_TRUE(officer.hasArrived());
    EXPECT_EQ(LogCount("cannot walk"), 0);
}

TEST_F(Level_6Test, AnOfficerWithoutANavigationAgentIsReportedOnceAndTheEmployeeStillWalks) {
    // Removed before the walk begins. A count of 1 after 3 s of walk shows that the message is not
    // repeated every frame.
    engine.Destroy(&Get<NavAgent>("/Cast/PoliceMan"));
    RunUntil(walkStarts + 3.0);
    EXPECT_EQ(LogCount("Level_6: NavAgent of /Cast/PoliceMan is absent"), 1);
    EXPECT_EQ(script().policeNav.Get(), nullptr);
    EXPECT_TRUE(Get<NavAgent>("/Cast/Employee").hasPath());
    RunUntil(walkStarts + 9.5);
    EXPECT_LT(Apart("/Cast/Employee", markers + "CarParked"), 0.3f);
}

TEST_F(Level_6Test, TheDriverDriftsDuringTheWalkUntilTheHandOver) {
    RunUntil(walkStarts + 0.1);
    EXPECT_TRUE(script().adForce);
    const glm::vec3 from = Position(driver());
    RunUntil(walkStarts + 1.1);
    // The two positions are 1 s apart, so the distance can be compared directly with the drift
    // constants, which are per second.
    const glm::vec3 moved = Position(driver()) - from;
    EXPECT_NEAR(moved.x, Level_6::driftX, 0.02f);
    EXPECT_NEAR(moved.y, 0.0f, 1e-5f);
    EXPECT_NEAR(moved.z, Level_6::driftZ, 0.02f);
    RunUntil(34.0);
    EXPECT_FALSE(script().adForce);
    EXPECT_TRUE(PlacedAt("/Trucks/Truck0", markers + "Truck"));
}

TEST_F(Level_6Test, ASkipDuringTheWalkStopsTheSteeringAtOnceAndHandsOverOnce) {
    RunUntil(walkStarts + 0.5);
    script().SkipScene();
    EXPECT_FALSE(script().justOneTime);
    // The parked car's place moves: nobody is steered there any more.
    Object(markers + "CarParked").transform.SetPosition({-10.0f, 0.0f, -10.0f});
    const glm::vec3 drifting = Position(driver());
    RunUntil(walkStarts + 1.0);
    // This is the marker's place from before the move; steering that still followed it would now
    // aim at (-10, 0, -10).
    EXPECT_EQ(Get<NavAgent>("/Cast/PoliceMan").destination(), glm::vec3(30.0f, 0.0f, 10.0f));
    EXPECT_EQ(Get<NavAgent>("/Cast/Employee").destination(), glm::vec3(30.0f, 0.0f, 10.0f));
    EXPECT_GT(glm::distance(Position(driver()), drifting), 0.1f);  // until the skip's second step
    RunUntil(walkStarts + 1.8);
    EXPECT_FALSE(script().adForce);
    EXPECT_FALSE(Shown("/Cast/PoliceMan"));
    EXPECT_TRUE(PlacedAt("/Trucks/Truck0", markers + "Truck"));
    // Taken off its marker so that a second hand-over would show by putting the truck back.
    Object("/Trucks/Truck0").transform.SetPosition({1.0f, 0.85f, 1.0f});
    RunUntil(40.0);  // the walk's own hand-over never comes
    EXPECT_LT(glm::distance(Position("/Trucks/Truck0"), glm::vec3(1.0f, 0.85f, 1.0f)), 1e-4f);
}

class Level_6ThirdTruckTest : public Level_6Test {
protected:
    Level_6ThirdTruckTest() : Level_6Test(2) {}
};

TEST_F(Level_6ThirdTruckTest, TheWalkShowsTheSelectedTrucksDummyAndItsTankIsHandedOver) {
    RunUntil(walkStarts + 0.1);
    EXPECT_TRUE(Shown("/Props/DummyTruck2"));
    EXPECT_TRUE(Shown("/Props/DummyTank2"));
    EXPECT_FALSE(Shown("/Props/DummyTruck0"));
    EXPECT_TRUE(PlacedAt("/Props/DummyTruck2", markers + "DummyTruck"));
    RunUntil(34.0);
    EXPECT_FALSE(Shown("/Props/DummyTruck2"));
    EXPECT_TRUE(Shown("/Trailers/Trailer2"));
    EXPECT_FALSE(Shown("/Trailers/Trailer0"));
    EXPECT_TRUE(PlacedAt("/Trucks/Truck2", markers + "Truck"));
}
}  // namespace
