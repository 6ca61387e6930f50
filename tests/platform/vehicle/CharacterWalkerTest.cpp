/*
 * Walks a kinematic capsule about and checks where its feet end up. The fixture lays the ground,
 * builds the driver and selects the scripted input; tests then set that input with Walk and let
 * time pass with Run. Expected positions follow from 2 m/s and 120 degrees a second.
 */
#include "../physics/PhysicsFixture.h"

#include "engine/GameObject.h"
#include "physics/CapsuleCollider.h"
#include "vehicle/CharacterWalker.h"
#include "vehicle/VehicleInput.h"

namespace {
class CharacterWalkerTest : public PhysicsFixture {
protected:
    CharacterWalkerTest() {
        Ground();
        driver = Object("Driver", {0, 0, 0});
        auto* capsule = driver->AddComponent<CapsuleCollider>();
        // The capsule is raised so that the object's origin lies at ground level, which lets
        // Feet() return the plain position.
        capsule->center = {0, 1, 0};
        capsule->radius = 0.4f;
        driver->AddComponent<RigidBody>()->isKinematic = true;
        walker = driver->AddComponent<CharacterWalker>();
        engine.Service<VehicleInput>().UseScripted();
        Walk(0.0f);
    }
    // Throttle serves as forward and steer as turn, with no brake. The input holds until the next
    // call, so a later Run carries on with it.
    void Walk(float forward, float turn = 0.0f) { engine.Service<VehicleInput>().scripted().Set({forward, turn, 0}); }
    glm::vec3 Feet() const { return driver->transform.position(); }

    GameObject* driver;
    CharacterWalker* walker;
};
}  // namespace

TEST_F(CharacterWalkerTest, WalksAtItsSpeedAndTurnsAtItsRate) {
    Run(0.5);
    EXPECT_FALSE(walker->isWalking());
    Walk(1.0f);
    Run(3.0);
    EXPECT_NEAR(Feet().z, 6.0f, 0.05f);  // 2 m/s
    EXPECT_NEAR(Feet().y, 0.0f, 1e-3f);
    EXPECT_TRUE(walker->isWalking());
    Walk(0.0f, 1.0f);
    Run(0.75);  // 120 degrees a second
    // 0.75 s at 120 degrees a second is 90 degrees, from +z round to +x. Turning on the spot does
    // not count as walking.
    EXPECT_NEAR(glm::dot(driver->transform.forward(), glm::vec3(1, 0, 0)), 1.0f, 1e-3f);
    EXPECT_FALSE(walker->isWalking());
    Walk(-0.5f);
    Run(1.0);
    EXPECT_NEAR(Feet().x, -1.0f, 0.05f);
}

TEST_F(CharacterWalkerTest, StopsShortOfAWallAndClimbsAStep) {
    StaticBox("Wall", {0, 1, 5}, {4, 2, 1});
    Walk(1.0f);
    Run(4.0);
    // The wall is 1 deep around z 5, so its near face is at 4.5 and the capsule stops one radius
    // before it.
    EXPECT_NEAR(Feet().z, 4.5f - walker->radius, 0.01f);

    driver->transform.SetLocalPosition({10, 0, 0});
    // The step spans z 2 to 4 with its top at 0.3. The first 1.5 s covers 3 m and ends at its
    // middle, the next ends on the ground at z 6.
    StaticBox("Step", {10, 0.15f, 3}, {4, 0.3f, 2});
    Run(1.5);  // up onto the step
    EXPECT_NEAR(Feet().z, 3.0f, 0.05f);
    EXPECT_NEAR(Feet().y, 0.3f, 1e-3f);
    Run(1.5);  // and down off its far edge
    EXPECT_NEAR(Feet().z, 6.0f, 0.05f);
    EXPECT_NEAR(Feet().y, 0.0f, 1e-3f);
}

TEST_F(CharacterWalkerTest, TheWalkerIsSeenByTriggerVolumes) {
    BoxCollider* door = StaticBox("Door", {0, 1, 3}, {2, 2, 1}, true);
    TriggerLog* log = Log(&door->gameObject());
    Walk(1.0f);
    // The 3 m walk ends at the door's centre, so an entry is logged but no exit.
    Run(1.5);
    EXPECT_EQ(log->entries, std::vector<std::string>{"enter /Driver"});
}

TEST_F(CharacterWalkerTest, TheAutopilotWalksItToAPoint) {
    VehicleInput& input = engine.Service<VehicleInput>();
    input.autopilot().arriveDistance = 0.5f;
    input.autopilot().SetDestination({-6, 0, 8});
    input.UseAutopilot();
    // The point is 10 m away, 5 s at full speed, which leaves time for turning.
    Run(10.0);
    EXPECT_TRUE(input.autopilot().Arrived(*driver));
    EXPECT_FALSE(walker->isWalking());
    EXPECT_LT(glm::distance(Feet(), glm::vec3(-6, 0, 8)), 0.6f);
}
