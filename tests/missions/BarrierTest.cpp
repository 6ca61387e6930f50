// The barrier arm that opens for the truck, and the animation start offset.
#include "engine/DevLog.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "missions/AnimationDelay.h"
#include "missions/Obstacle.h"
#include "physics/BoxCollider.h"
#include "render/AnimationPlayer.h"

#include <gtest/gtest.h>

namespace {

// Builds a gate, its arm and a truck in code and calls OnTriggerEnter directly, so no collision
// has to be simulated. The tests then run frames and read the arm's angle.
class BarrierTest : public ::testing::Test {
protected:
    BarrierTest() {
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
        // The angle is read in the range 0 to 360, so an arm at -30 comes back as 330 and 330 -
        // 360 restores the sign.
        const float x = arm->transform.localEulerAngles().x;
        return x > 180.0f ? x - 360.0f : x;
    }

    // Must stay above scene: members are initialised in the order they are declared, and the scene
    // is created by this engine.
    Engine engine;
    Scene& scene = engine.scenes.CreateScene("Gameplay");
    GameObject* arm = nullptr;
    GameObject* truck = nullptr;
    Obstacle* obstacle = nullptr;
    BoxCollider* truckCollider = nullptr;
};

TEST_F(BarrierTest, OpensAtFortyDegreesASecondAndStopsAtMinusSixty) {
    engine.RunFrames(30);
    EXPECT_NEAR(ArmAngle(), 0.0f, 1e-4f) << "closed until a truck comes";
    obstacle->OnTriggerEnter(*truckCollider);
    EXPECT_TRUE(obstacle->enter);
    engine.RunFrames(45);  // 0.75 s
    // 40 degrees a second for 0.75 s.
    EXPECT_NEAR(ArmAngle(), -30.0f, 0.01f);
    // By now 1.75 s have passed, enough for 70 degrees, so the arm has to be held at 60.
    engine.RunFrames(60);
    EXPECT_NEAR(ArmAngle(), -60.0f, 1e-3f);
    obstacle->OnTriggerEnter(*truckCollider);  // a second entry changes nothing
    engine.RunFrames(60);
    EXPECT_NEAR(ArmAngle(), -60.0f, 1e-3f);
}

TEST_F(BarrierTest, OnlyATruckOpensItAndAPauseHoldsIt) {
    GameObject* car = scene.CreateObject("Car");
    car->tag = "TrafficAIVehicle";
    // The collider is of the same kind as the truck's; only the tag of its object differs.
    obstacle->OnTriggerEnter(*car->AddComponent<BoxCollider>());
    engine.RunFrames(60);
    EXPECT_FALSE(obstacle->enter);
    EXPECT_NEAR(ArmAngle(), 0.0f, 1e-4f);

    obstacle->OnTriggerEnter(*truckCollider);
    engine.RunFrames(30);
    const float halfway = ArmAngle();
    engine.clock.timeScale = 0.0f;
    engine.RunFrames(60);
    // With a time scale of 0 a frame adds no angle at all, hence the exact comparison with the
    // half-open arm.
    EXPECT_EQ(ArmAngle(), halfway);
}

TEST_F(BarrierTest, WithoutAnArmItSaysSoOnceAndNothingMoves) {
    obstacle->barrier = nullptr;
    // Emptied just before the entry, so that the one line expected after 60 frames can be tested
    // by its exact text.
    DevLog::ClearLines();
    obstacle->OnTriggerEnter(*truckCollider);
    engine.RunFrames(60);
    ASSERT_EQ(DevLog::Lines().size(), 1u);
    EXPECT_EQ(DevLog::Lines()[0], "Obstacle: barrier is absent");
}

TEST(AnimationDelayTest, StartsTheClipDelaySecondsIn) {
    Engine engine;
    Scene& scene = engine.scenes.CreateScene("Gameplay");
    GameObject* prop = scene.CreateObject("Windmill");
    prop->SetActive(false);  // set up as a scene file would, before it wakes
    auto* player = prop->AddComponent<AnimationPlayer>();
    player->clip = "Spin";
    player->length = 60.0f;
    prop->AddComponent<AnimationDelay>()->delay = 12.5f;
    prop->SetActive(true);
    engine.Frame();
    // The frame may already have moved the clip on by its own length, 1/60 s or about 0.017, which
    // the tolerance covers.
    EXPECT_NEAR(player->time, 12.5f, 0.02f);
    EXPECT_TRUE(player->isPlaying());
}

}  // namespace
