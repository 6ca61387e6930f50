/*
 * Runs a follow camera through engine frames and compares its position with points worked out by
 * hand. Every test starts from the same truck and camera, gives the camera its target and runs a
 * frame, which puts it in place without easing. From there the tests move the truck or stop the
 * clock; others set up a wall first, to see the camera pulled in or pushed aside.
 */
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "physics/BoxCollider.h"
#include "physics/PhysicsWorld.h"
#include "vehicle/FollowCamera.h"

#include <gtest/gtest.h>

namespace {
class FollowCameraTest : public ::testing::Test {
protected:
    // With the truck unturned at the origin, these numbers put the camera at (0, 4, -10), looking
    // at (0, 1, 0).
    FollowCameraTest() {
        Scene& scene = engine.scenes.CreateScene("camera");
        truck = scene.CreateObject("Truck");
        camera = scene.CreateObject("Camera")->AddComponent<FollowCamera>();
        camera->distance = 10;
        camera->height = 4;
        camera->lookHeight = 1;
    }
    glm::vec3 Where() const { return camera->transform().position(); }
    Engine engine;
    GameObject* truck;
    FollowCamera* camera;
};
}  // namespace

TEST_F(FollowCameraTest, ItTakesItsPlaceBehindANewTargetAtOnceAndLooksAtIt) {
    truck->transform.SetEulerAngles({0, 90, 0});  // heading +x
    camera->SetTarget(truck);
    engine.Frame();
    EXPECT_NEAR(glm::distance(Where(), glm::vec3(-10, 4, 0)), 0.0f, 1e-4f);
    const glm::vec3 toLook = glm::normalize(glm::vec3(0, 1, 0) - Where());
    EXPECT_NEAR(glm::dot(camera->transform().forward(), toLook), 1.0f, 1e-4f);
}

TEST_F(FollowCameraTest, ItTrailsAMovingTargetAndHoldsStillWhilePaused) {
    camera->SetTarget(truck);
    engine.Frame();
    truck->transform.SetLocalPosition({0, 0, 20});
    engine.Frame();
    // The resting place is now (0, 4, 10), 20 m ahead of where the camera stood, so a gap above 15
    // means one frame covered less than 5 m.
    const float gap = glm::distance(Where(), glm::vec3(0, 4, 10));
    EXPECT_GT(gap, 15.0f);  // eases, does not jump
    engine.clock.timeScale = 0.0f;
    engine.RunFrames(30);
    EXPECT_NEAR(glm::distance(Where(), glm::vec3(0, 4, 10)), gap, 1e-4f);
    engine.clock.timeScale = 1.0f;
    engine.RunSeconds(3.0);
    EXPECT_LT(glm::distance(Where(), glm::vec3(0, 4, 10)), 0.01f);
}

namespace {
// A wall 20 m wide and high, 0.5 m thick, centred 6 m behind the target; the target has
// a collider of its own, which never counts.
void Wall(Engine& engine, GameObject& truck, bool trigger) {
    engine.Service<PhysicsWorld>();
    GameObject* wall = engine.scenes.activeScene()->CreateObject("Wall");
    wall->transform.SetPosition({0, 0, -6});
    auto* box = wall->AddComponent<BoxCollider>();
    box->size = {20, 20, 0.5f};
    box->isTrigger = trigger;
    // The box is 8 m long and 3 m high, so it surrounds the look point 1 m up; if it counted, the
    // camera would be stopped by its own target.
    truck.AddComponent<BoxCollider>()->size = {3, 3, 8};
}
}  // namespace

TEST_F(FollowCameraTest, AWallBetweenTheTargetAndTheCameraPullsItInFrontOfTheWall) {
    Wall(engine, *truck, false);
    camera->SetTarget(truck);
    engine.Frame();
    // From the look point (0, 1, 0) towards the camera's place (0, 4, -10), the wall's
    // face at z = -5.75 is met after 5.75 / 10 of the way; the camera stops 0.4 m short.
    const glm::vec3 look(0, 1, 0), way = glm::normalize(glm::vec3(0, 3, -10));
    // The whole way is about 10.44 m, so the wall is met after about 6.0 m and the camera stands
    // at 5.6 m, near (0, 2.61, -5.37).
    const float toWall = 5.75f / 10.0f * glm::length(glm::vec3(0, 3, -10));
    EXPECT_NEAR(glm::distance(Where(), look + way * (toWall - 0.4f)), 0.0f, 0.02f);
    const glm::vec3 toLook = glm::normalize(look - Where());
    EXPECT_NEAR(glm::dot(camera->transform().forward(), toLook), 1.0f, 1e-4f) << "still looks at the target";
}

TEST_F(FollowCameraTest, ATriggerVolumeDoesNotPullTheCameraIn) {
    Wall(engine, *truck, true);
    camera->SetTarget(truck);
    engine.Frame();
    EXPECT_NEAR(glm::distance(Where(), glm::vec3(0, 4, -10)), 0.0f, 1e-4f);
}

TEST_F(FollowCameraTest, AWallRunningBesideTheCameraKeepsItAMetreAway) {
    engine.Service<PhysicsWorld>();
    GameObject* wall = engine.scenes.activeScene()->CreateObject("Wall");
    wall->transform.SetPosition({0.75f, 2, -14});  // its face at x = 0.5, from z = -20 to -8
    wall->AddComponent<BoxCollider>()->size = {0.5f, 6, 12};
    camera->SetTarget(truck);
    engine.Frame();
    // Its usual place at x = 0 is only 0.5 m from the face, so it has to move another 0.5 m away,
    // to x = -0.5.
    EXPECT_NEAR(Where().x, -0.5f, 0.02f);
    EXPECT_NEAR(Where().z, -10.0f, 0.02f) << "the way to the target was clear: no pull in";
}
