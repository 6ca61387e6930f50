#include "CamRotate.h"

#include "core/GameController.h"
#include "core/Sequence.h"
#include "engine/Clock.h"
#include "engine/TypeTable.h"

#include <glm/gtc/quaternion.hpp>

namespace {
const auto table = TypeTable<CamRotate>("CamRotate").Field("target", &CamRotate::target);

// The rotation whose forward (+z) points along `direction` with the world's up kept up.
glm::quat LookRotation(const glm::vec3& direction) {
    const glm::vec3 forward = glm::normalize(direction);
    glm::vec3 right = glm::cross(glm::vec3(0.0f, 1.0f, 0.0f), forward);
    if (glm::length(right) < 1e-6f) right = glm::vec3(1.0f, 0.0f, 0.0f);  // looking straight up or down
    right = glm::normalize(right);
    const glm::vec3 up = glm::cross(forward, right);
    return glm::quat_cast(glm::mat3(right, up, forward));
}
}  // namespace

void CamRotate::Start() {
    GameController::Instance(engine()).ref_CamRotate = this;
    Sequence(*this).Need(&CamRotate::target);  // said once; it then only drifts sideways
}

void CamRotate::FixedUpdate() {
    Transform& self = transform();
    if (GameObject* looked = target.Get()) {
        const glm::vec3 toTarget = looked->transform.position() - self.position();
        if (glm::length(toTarget) > 1e-6f) self.SetRotation(LookRotation(toTarget));
    }
    self.Translate(self.right() * (sideSpeed * Clock::fixedStep));
}
