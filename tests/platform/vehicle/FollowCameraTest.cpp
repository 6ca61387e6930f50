/*
 * Tests where a follow camera stands: 10 behind its target and 4 up, aimed at a point 1 above the
 * target. A new target is taken up within one frame, but later moves are eased over clock time.
 */
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "vehicle/FollowCamera.h"

#include <gtest/gtest.h>

namespace {
class FollowCameraTest : public ::testing::Test {
protected:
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
    // Behind a truck at the origin heading +x means x -10, at height 4.
    EXPECT_NEAR(glm::distance(Where(), glm::vec3(-10, 4, 0)), 0.0f, 1e-4f);
    const glm::vec3 toLook = glm::normalize(glm::vec3(0, 1, 0) - Where());
    EXPECT_NEAR(glm::dot(camera->transform().forward(), toLook), 1.0f, 1e-4f);
}

TEST_F(FollowCameraTest, ItTrailsAMovingTargetAndHoldsStillWhilePaused) {
    camera->SetTarget(truck);
    engine.Frame();
    truck->transform.SetLocalPosition({0, 0, 20});
    engine.Frame();
    // The camera stood at z -10 and its new place is z 10, so it starts 20 away. A gap above 15
    // means one frame covered less than a quarter of that.
    const float gap = glm::distance(Where(), glm::vec3(0, 4, 10));
    EXPECT_GT(gap, 15.0f);  // eases, does not jump
    engine.clock.timeScale = 0.0f;
    // Frames still run while paused, so a camera easing by frame count would creep closer here.
    engine.RunFrames(30);
    EXPECT_NEAR(glm::distance(Where(), glm::vec3(0, 4, 10)), gap, 1e-4f);
    engine.clock.timeScale = 1.0f;
    engine.RunSeconds(3.0);
    EXPECT_LT(glm::distance(Where(), glm::vec3(0, 4, 10)), 0.01f);
}
