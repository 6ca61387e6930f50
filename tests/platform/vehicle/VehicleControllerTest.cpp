/*
 * Drives the fixture's truck in the running engine and checks its speed, place, heading, fuel and
 * engine sound against tolerances. Drive only stores an input, which holds until the next Drive;
 * Run then advances the simulation, and the test reads the controller, the body or the transform.
 * Forward is +z and right is +x, so a positive steer should raise both the heading and x. Tests
 * that move the truck by hand must also tell the physics world through Teleport.
 */
#include "TruckFixture.h"

#include <algorithm>

#include "engine/DevLog.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "physics/BoxCollider.h"
#include "physics/PhysicsWheel.h"
#include "physics/PhysicsWorld.h"

namespace {
class VehicleControllerTest : public TruckFixture {};
}  // namespace

TEST_F(VehicleControllerTest, TheTruckSettlesOnItsWheelsAndStandsStill) {
    // The highest speed over all 300 frames is kept, so a jolt in the middle of settling is not
    // missed.
    float fastest = 0.0f;
    for (int frame = 0; frame < 300; ++frame) {
        engine.Frame();
        fastest = std::max(fastest, controller->speedKmh());
    }
    EXPECT_LT(fastest, 0.05f);
    EXPECT_NEAR(Position().y, 0.8f, 0.1f);
    auto* wheel = engine.FindByPath("/Truck/WheelFL")->GetComponent<PhysicsWheel>();
    EXPECT_TRUE(wheel->isGrounded());
    EXPECT_NEAR(wheel->worldPosition().y, 0.5f, 0.02f);  // its centre, a radius above the road
    EXPECT_NEAR(wheel->worldPosition().x, -1.1f, 0.02f);
}

TEST_F(VehicleControllerTest, FullThrottlePasses40AndTheReadingIsTheBodysSpeed) {
    Drive(1.0f);
    Run(5.0);
    EXPECT_GT(controller->speedKmh(), 40.0f);
    // The body's speed is in metres per second, and 3.6 turns it into km/h.
    EXPECT_FLOAT_EQ(controller->speedKmh(), glm::length(body->velocity()) * 3.6f);
    EXPECT_GT(Position().z, 25.0f);
    EXPECT_NEAR(Position().x, 0.0f, 0.2f);
    EXPECT_NEAR(Heading(), 0.0f, 1.0f);
}

TEST_F(VehicleControllerTest, AStoppedEngineGivesNoDriveUntilStartedAgain) {
    EXPECT_NEAR(controller->engineVolume(), 0.4f * controller->engineVolumeCap, 1e-4f);  // idling
    driven->ToggleEngine();
    EXPECT_FALSE(driven->engineOn());
    Drive(1.0f);
    Run(3.0);
    EXPECT_LT(controller->speedKmh(), 0.2f);
    // Compared exactly: full throttle with the engine off must burn nothing at all.
    EXPECT_EQ(controller->fuelLevel(), 100.0f);
    EXPECT_EQ(controller->engineVolume(), 0.0f);
    driven->ToggleEngine();
    EXPECT_TRUE(driven->engineOn());
    // The full throttle set before is still held, so starting the engine is enough to move off.
    Run(3.0);
    EXPECT_GT(controller->speedKmh(), 20.0f);
    EXPECT_NEAR(controller->engineVolume(), controller->engineVolumeCap, 1e-4f);  // full throttle
}

TEST_F(VehicleControllerTest, BrakesStopIt) {
    Drive(1.0f);
    Run(5.0);
    ASSERT_GT(controller->speedKmh(), 40.0f);
    // Taken after the run-up, so that only the braking distance is measured. From 40 km/h, about
    // 11.1 m/s, stopping within 45 m needs a mean deceleration of at least 1.4 m/s2.
    const float from = Position().z;
    Drive(0.0f, 0.0f, 1.0f);
    Run(5.0);
    EXPECT_LT(controller->speedKmh(), 0.2f);
    EXPECT_LT(Position().z - from, 45.0f);
    EXPECT_NEAR(Heading(), 0.0f, 2.0f);
}

TEST_F(VehicleControllerTest, SteeringTurnsItTheWayItIsSteered) {
    for (float steer : {0.5f, -0.5f}) {
        Drive(1.0f);
        Run(2.0);
        Drive(0.4f, steer);
        Run(2.0);
        // Multiplying by the steer folds both directions into one check. With 0.5 the heading must
        // pass 40 degrees, with -0.5 it must fall below -40, and x must pass 2 m on the same side.
        EXPECT_GT(Heading() * steer, 20.0f) << "steer " << steer;
        EXPECT_GT(Position().x * steer, 1.0f) << "steer " << steer;
        EXPECT_NEAR(truck->transform.up().y, 1.0f, 0.05f);  // upright through the turn
        // The second direction starts again from the marker, otherwise its heading and x would
        // include the first turn. The second without throttle lets the truck settle there.
        truck->transform.PlaceAt(engine.FindByPath("/Markers/Start")->transform);
        engine.Service<PhysicsWorld>().Teleport(*truck);
        Drive(0.0f);
        Run(1.0);
    }
}

TEST_F(VehicleControllerTest, TheTopSpeedHolds) {
    controller->topSpeedKmh = 30.0f;
    Drive(1.0f);
    Run(5.0);
    // The first 5 s are for reaching the limit. After that the speed is sampled once a second,
    // from 6 s to 15 s, and must neither creep over the limit nor sag below it.
    for (int second = 0; second < 10; ++second) {
        Run(1.0);
        EXPECT_GT(controller->speedKmh(), 28.0f) << "after " << 6 + second << " s";
        EXPECT_LT(controller->speedKmh(), 30.5f) << "after " << 6 + second << " s";
    }
}

TEST_F(VehicleControllerTest, FuelBurnsWithThrottleAndNotAtIdle) {
    Run(4.0);
    EXPECT_EQ(controller->fuelLevel(), 100.0f);  // idle
    Drive(0.5f);
    Run(4.0);  // 0.5 throttle x 0.5 per second x 4 s
    EXPECT_NEAR(controller->fuelLevel(), 99.0f, 0.02f);
    // The truck is still rolling with its engine on, but without throttle the level must stay at
    // 99.
    Drive(0.0f, 0.0f, 1.0f);
    Run(2.0);
    EXPECT_NEAR(controller->fuelLevel(), 99.0f, 0.02f);
}

TEST_F(VehicleControllerTest, AnEmptyTankGivesNoDrive) {
    controller->SetFuelLevel(0.0f);
    Drive(1.0f);
    Run(3.0);
    EXPECT_LT(controller->speedKmh(), 0.2f);
    // Exactly zero, so throttle on an empty tank does not take the level below it.
    EXPECT_EQ(controller->fuelLevel(), 0.0f);
}

TEST_F(VehicleControllerTest, TheAutopilotDrivesToAPointAndStops) {
    VehicleInput& input = engine.Service<VehicleInput>();
    input.autopilot().SetDestination({8, 0, 90});
    // Takes the control from the scripted input; the destination is set first, so the autopilot
    // has one from its first step.
    input.UseAutopilot();
    Run(30.0);
    EXPECT_TRUE(input.autopilot().Arrived(*truck));
    EXPECT_LT(controller->speedKmh(), 1.0f);
    EXPECT_NEAR(Position().x, 8.0f, 6.0f);
    EXPECT_NEAR(Position().z, 90.0f, 6.0f);
}

TEST_F(VehicleControllerTest, MissingPartsAreReportedOnceAndDoNothing) {
    GameObject* wreck = engine.scenes.activeScene()->CreateObject("Wreck");
    wreck->AddComponent<VehicleController>();
    wreck->AddComponent<DrivenVehicle>();
    wreck->CreateChild("Wheel")->AddComponent<PhysicsWheel>();
    DevLog::ClearLines();
    // Half a second is many frames, so a report repeated in each of them would show up as extra
    // lines.
    Run(0.5);
    // Each once; which comes first (the controller's step or the physics step's wheel
    // assignment) depends on which of them first asks the physics world to assign.
    const std::vector<std::string> expected{
        "/Wreck/Wheel: PhysicsWheel has no RigidBody at or above it; it does nothing",
        "/Wreck: VehicleController has no RigidBody on its object"};
    std::vector<std::string> lines = DevLog::Lines();
    // Sorting puts the wheel's line first, because '/' comes before ':' after the common "/Wreck".
    std::sort(lines.begin(), lines.end());
    EXPECT_EQ(lines, expected);
}

TEST_F(VehicleControllerTest, WheelRaysPassThroughTriggerVolumes) {
    truck->transform.PlaceAt(engine.FindByPath("/Markers/InCheckpointA")->transform);
    engine.Service<PhysicsWorld>().Teleport(*truck);
    Run(2.0);  // standing in a volume that reaches from the road up over the cab
    // A ray that ended on the volume instead of the road would change the height of the body and
    // of the wheels, hence the narrow tolerance here.
    EXPECT_NEAR(Position().y, 0.82f, 0.02f);
    auto* wheel = engine.FindByPath("/Truck/WheelRR")->GetComponent<PhysicsWheel>();
    EXPECT_TRUE(wheel->isGrounded());
    EXPECT_NEAR(wheel->worldPosition().y, 0.5f, 0.02f);
    // The volume does count the truck, which proves that the truck really stood inside it during
    // the checks above.
    EXPECT_EQ(engine.FindByPath("/Road/CheckpointA")->GetComponent<BoxCollider>()->overlapCount, 1);
}
