// The barrier arm that opens for the truck.
#include "EngineFixture.h"
#include "missions/Obstacle.h"
#include "physics/BoxCollider.h"

namespace {

// Calls the gate's trigger handler directly with a collider, so no truck has to be driven into it.
// The arm is a child of the gate, and its local angle is the measure of how far it has opened.
class ObstacleTest : public SceneFixture {
protected:
    ObstacleTest() {
        GameObject* gate = scene.CreateObject("TollGate");
        arm = gate->CreateChild("Arm");
        obstacle = gate->AddComponent<Obstacle>();
        obstacle->barrier = arm;
        truck = scene.CreateObject("Truck");
        truck->tag = "Truck";
        truckCollider = truck->AddComponent<BoxCollider>();
    }
    // The arm's local x angle in (-180, 180] degrees.
    float ArmAngle() const {
        // An opened arm can be reported as a positive angle: 330 is turned into -30, so the checks
        // can use the signed value.
        const float x = arm->transform.localEulerAngles().x;
        return x > 180.0f ? x - 360.0f : x;
    }

    GameObject* arm = nullptr;
    GameObject* truck = nullptr;
    Obstacle* obstacle = nullptr;
    BoxCollider* truckCollider = nullptr;
};

TEST_F(ObstacleTest, OpensAtFortyDegreesASecondAndStopsAtMinusSixty) {
    engine.RunFrames(30);
    EXPECT_NEAR(ArmAngle(), 0.0f, 1e-4f) << "closed until a truck comes";
    obstacle->OnTriggerEnter(*truckCollider);
    EXPECT_TRUE(obstacle->enter);
    engine.RunFrames(45);  // 0.75 s
    EXPECT_NEAR(ArmAngle(), -30.0f, 0.01f);
    // In all 1.75 s have passed, which at 40 degrees a second would be 70 degrees. The arm must
    // stop at 60.
    engine.RunFrames(60);
    EXPECT_NEAR(ArmAngle(), -60.0f, 1e-3f);
    obstacle->OnTriggerEnter(*truckCollider);  // a second entry changes nothing
    engine.RunFrames(60);
    EXPECT_NEAR(ArmAngle(), -60.0f, 1e-3f);
}

TEST_F(ObstacleTest, OnlyATruckOpensItAndAPauseHoldsIt) {
    GameObject* car = scene.CreateObject("Car");
    car->tag = "TrafficAIVehicle";
    obstacle->OnTriggerEnter(*car->AddComponent<BoxCollider>());
    engine.RunFrames(60);
    EXPECT_FALSE(obstacle->enter);
    EXPECT_NEAR(ArmAngle(), 0.0f, 1e-4f);

    obstacle->OnTriggerEnter(*truckCollider);
    engine.RunFrames(30);
    // Half a second of opening puts the arm at about -20 degrees, still moving, so the pause has
    // something to hold.
    const float halfway = ArmAngle();
    engine.clock.timeScale = 0.0f;
    engine.RunFrames(60);
    EXPECT_EQ(ArmAngle(), halfway);
}

TEST_F(ObstacleTest, WithoutAnArmItSaysSoOnceAndNothingMoves) {
    obstacle->barrier = nullptr;
    // Emptied after the barrier is taken away, so the single line expected below can only come
    // from the entry and the frames after it.
    DevLog::ClearLines();
    obstacle->OnTriggerEnter(*truckCollider);
    engine.RunFrames(60);
    ASSERT_EQ(DevLog::Lines().size(), 1u);
    EXPECT_EQ(DevLog::Lines()[0], "Obstacle: barrier is absent");
}
}  // namespace
