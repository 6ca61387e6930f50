#include "Obstacle.h"

#include "core/SceneContent.h"
#include "engine/Engine.h"
#include "engine/TypeTable.h"
#include "physics/Collider.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>

namespace {
const auto table = TypeTable<Obstacle>("Obstacle")
                       .Field("barrier", &Obstacle::barrier)
                       .Field("enter", &Obstacle::enter);

// `from` turned toward `to` by at most `maxDegrees`, landing exactly on `to`.
glm::quat RotateTowards(const glm::quat& from, const glm::quat& to, float maxDegrees) {
    const float cosine = std::min(std::abs(glm::dot(from, to)), 1.0f);
    const float angle = glm::degrees(2.0f * std::acos(cosine));
    if (angle <= maxDegrees || angle == 0.0f) return to;
    return glm::slerp(from, to, maxDegrees / angle);
}
}  // namespace

void Obstacle::OnTriggerEnter(Collider& other) {
    if (other.gameObject().tag != "Truck") return;
    enter = true;
    SceneContent::Require(barrier, "Obstacle", "barrier");  // said once here, not every frame
}

void Obstacle::Update() {
    GameObject* arm = barrier.Get();
    if (!enter || !arm) return;
    const glm::quat open = Transform::FromEuler(glm::vec3(openAngle, 0.0f, 0.0f));
    Transform& t = arm->transform;
    t.SetLocalRotation(RotateTowards(t.localRotation(), open, turnSpeed * Engine::Current().clock.frameTime));
}
