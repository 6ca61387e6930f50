// The circling cut-scene camera.
#include "EngineFixture.h"
#include "core/GameController.h"
#include "driving/CamRotate.h"

namespace {
using CamRotateTest = SceneFixture;

// Follows the camera through one second of physics steps, checking first how far and which way it
// moved, then that it still looks at its target.
TEST_F(CamRotateTest, CircleCameraFacesItsTargetAndDriftsRight) {
    GameObject* target = scene.CreateObject("Truck");
    GameObject* cameraObject = scene.CreateObject("CutsceneCam");
    cameraObject->transform.SetLocalPosition({0.0f, 2.0f, -10.0f});
    auto* cam = cameraObject->AddComponent<CamRotate>();
    cam->target = target;
    engine.RunFrames(60);  // one second: 50 physics steps
    EXPECT_EQ(GameController::Instance(engine).ref_CamRotate.Get(), cam);
    const glm::vec3 at = cameraObject->transform.position();
    // Height is left out of this distance. Fifty steps covering 0.1 units come to 0.002 units a
    // step.
    EXPECT_NEAR(glm::distance(glm::vec2(at.x, at.z), glm::vec2(0.0f, -10.0f)), 0.1f, 0.005f);
    EXPECT_GT(at.x, 0.0f) << "moved to its right (+x while facing +z)";
    EXPECT_NEAR(at.y, 2.0f, 1e-4f);
    engine.RunFrames(1);
    const glm::vec3 toTarget = glm::normalize(target->transform.position() - cameraObject->transform.position());
    // A dot product above 0.9999 between unit vectors means the view direction is less than one
    // degree off the target.
    EXPECT_GT(glm::dot(cameraObject->transform.forward(), toTarget), 0.9999f);
}
}  // namespace
