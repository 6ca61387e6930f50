#include "NavAgent.h"

#include "NavWorld.h"
#include "engine/DevLog.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/TypeTable.h"

#include <glm/gtc/quaternion.hpp>

#include <cmath>

namespace {
const auto table =
    TypeTable<NavAgent>("NavAgent")
        .Field("speed", &NavAgent::speed)
        .Field("stoppingDistance", &NavAgent::stoppingDistance)
        .Property<glm::vec3>("destination", [](const NavAgent& a) { return a.destination(); },
                             [](NavAgent& a, glm::vec3 v) { a.SetDestination(v); })
        .Property<bool>("enabled", [](const NavAgent& a) { return a.enabled(); },
                        [](NavAgent& a, bool v) { a.SetEnabled(v); })
        .Property<bool>("hasPath", [](const NavAgent& a) { return a.hasPath(); })
        .Property<float>("remainingDistance", [](const NavAgent& a) { return a.remainingDistance(); })
        .Property<bool>("hasArrived", [](const NavAgent& a) { return a.hasArrived(); })
        .Operation("SetDestination", &NavAgent::SetDestination);

// How far the object may be moved by others before the agent replans from there.
constexpr float movedTolerance = 0.05f;
}  // namespace

void NavAgent::SetDestination(const glm::vec3& point) {
    // The game sets the same destination every frame while walking: keep the path then.
    if (targetSet && glm::distance(point, target) < 1e-3f) return;
    target = point;
    targetSet = true;
    planned = false;
}

float NavAgent::remainingDistance() const {
    float total = 0.0f;
    for (size_t i = 1; i < corners.size(); ++i) total += glm::distance(corners[i - 1], corners[i]);
    return total;
}

bool NavAgent::hasArrived() const {
    return planned && hasPath() && !partial && remainingDistance() <= stoppingDistance + 1e-3f;
}

void NavAgent::OnEnable() { planned = false; }

void NavAgent::Plan() {
    NavWorld& world = NavWorld::Get();
    std::string error;
    const bool found = world.FindPath(transform().position(), target, corners, partial, error);
    planned = true;
    plannedOnBuild = world.buildCount();
    if (found) {
        lastError.clear();
        placedAt = transform().position();
        return;
    }
    corners.clear();
    if (error != lastError) {
        DevLog::Error("NavAgent {}: cannot walk to ({}, {}, {}): {}", gameObject().Path(), target.x, target.y, target.z,
                      error);
    }
    lastError = error;
}

void NavAgent::Update() {
    if (!targetSet) return;
    NavWorld& world = NavWorld::Get();
    world.EnsureBuilt();
    const bool moved = planned && glm::distance(transform().position(), placedAt) > movedTolerance;
    if (!planned || moved || plannedOnBuild != world.buildCount()) Plan();
    if (corners.empty()) return;
    Walk(std::min(speed * Engine::Current().clock.frameTime, remainingDistance() - stoppingDistance));
}

// Moves `distance` metres along the path, dropping the corners passed.
void NavAgent::Walk(float distance) {
    if (distance <= 0.0f) return;
    glm::vec3 at = corners.front();
    glm::vec3 heading(0.0f);
    while (distance > 0.0f && corners.size() > 1) {
        const glm::vec3 leg = corners[1] - at;
        const float length = glm::length(leg);
        if (length > 1e-6f) heading = leg / length;
        if (length <= distance) {
            distance -= length;
            at = corners[1];
            corners.erase(corners.begin());
        } else {
            at += heading * distance;
            distance = 0.0f;
        }
    }
    corners.front() = at;
    transform().SetPosition(at);
    placedAt = at;
    if (heading.x != 0.0f || heading.z != 0.0f) {
        const float yaw = std::atan2(heading.x, heading.z);
        transform().SetRotation(glm::angleAxis(yaw, glm::vec3(0, 1, 0)));
    }
}
