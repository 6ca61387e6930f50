#include "AutopilotInput.h"

#include "engine/GameObject.h"
#include "physics/RigidBody.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr float kmhPerMetrePerSecond = 3.6f;
constexpr float turnSlowdown = 0.6f;  // share of the cruising speed given up at 90 degrees off
constexpr float throttleBand = 5.0f;  // km/h below the target speed where throttle eases off
constexpr float brakeMargin = 5.0f;   // km/h above the target speed before braking

float Flat(const glm::vec3& v) { return std::sqrt(v.x * v.x + v.z * v.z); }
}  // namespace

void AutopilotInput::SetDestination(const glm::vec3& point) {
    target = point;
    active = true;
}

void AutopilotInput::ClearDestination() { active = false; }

bool AutopilotInput::Arrived(const GameObject& controlled) const {
    return !active || Flat(target - controlled.transform.position()) <= arriveDistance;
}

DriveInput AutopilotInput::Read(const GameObject& controlled) {
    DriveInput input;
    const RigidBody* body = controlled.GetComponent<RigidBody>();
    if (Arrived(controlled)) {
        input.brake = 1.0f;
        return input;
    }
    // The heading error, + when the target lies to the right.
    const Transform& t = controlled.transform;
    const glm::vec3 toTarget = target - t.position();
    const glm::vec3 forward = t.forward(), right = t.right();
    const float angle = glm::degrees(std::atan2(glm::dot(toTarget, right), glm::dot(toTarget, forward)));
    input.steer = std::clamp(angle / fullLockAngle, -1.0f, 1.0f);
    if (!body || body->isKinematic) {
        input.throttle = 1.0f;
        return input;
    }
    const float speed = glm::dot(body->velocity(), forward) * kmhPerMetrePerSecond;
    const float wanted = cruiseSpeedKmh * (1.0f - turnSlowdown * std::min(std::abs(angle) / 90.0f, 1.0f));
    input.throttle = std::clamp((wanted - speed) / throttleBand, 0.0f, 1.0f);
    if (speed > wanted + brakeMargin) input.brake = std::clamp((speed - wanted - brakeMargin) / 10.0f, 0.0f, 1.0f);
    return input;
}
