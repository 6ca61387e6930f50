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
        .Property<glm::vec3>(
            "destination", [](const NavAgent& a) { return a.destination(); },
            [](NavAgent& a, glm::vec3 v) { a.SetDestination(v); })
        .Property<bool>(
            "enabled", [](const NavAgent& a) { return a.enabled(); }, [](NavAgent& a, bool v) { a.SetEnabled(v); })
        .Property<bool>("hasPath", [](const NavAgent& a) { return a.hasPath(); })
        .Property<float>("remainingDistance", [](const NavAgent& a) { return a.remainingDistance(); })
        .Property<bool>("hasArrived", [](const NavAgent& a) { return a.hasArrived(); })
        .Operation("SetDestination", &NavAgent::SetDestination);

// An agent whose search failed tries again once moved this far (metres): onto the floor, maybe.
constexpr float movedTolerance = 0.05f;
// Moved this far at most (metres), the agent was pushed and goes on along its corridor;
// farther, it was put somewhere else and searches afresh (the corridor would lead it
// back the way it was put).
constexpr float pushReach = 0.5f;
}  // namespace

void NavAgent::SetDestination(const glm::vec3& point) {
    // The game sets the same destination every frame while walking: keep the path then.
    if (targetSet && glm::distance(point, target) < 1e-3f) return;
    target = point;
    targetSet = true;
    planned = false;
}

float NavAgent::remainingDistance() const {
    return corners.size() < 2 ? 0.0f : glm::distance(corners[0], corners[1]) + beyondFirst;
}

void NavAgent::Measure() {
    beyondFirst = 0.0f;
    for (size_t i = 2; i < corners.size(); ++i) beyondFirst += glm::distance(corners[i - 1], corners[i]);
}

bool NavAgent::hasArrived() const {
    return planned && hasPath() && !partial && remainingDistance() <= stoppingDistance + 1e-3f;
}

void NavAgent::OnEnable() { planned = false; }

void NavAgent::Plan() {
    NavWorld& world = NavWorld::Get(engine());
    std::string error;
    placedAt = transform().position();
    const bool found = corridor.Plan(world, placedAt, target, corners, partial, error);
    planned = true;
    checkedOnBuild = world.buildCount();
    Measure();
    if (found) {
        lastError.clear();
        return;
    }
    if (error != lastError) {
        DevLog::Error("NavAgent {}: cannot walk to ({}, {}, {}): {}", gameObject().Path(), target.x, target.y, target.z,
                      error);
    }
    lastError = error;
}

void NavAgent::Moved(const glm::vec3& to) {
    if (corners.empty()) {
        if (glm::distance(to, placedAt) > movedTolerance) Plan();
        return;
    }
    NavWorld& world = NavWorld::Get(engine());
    // From where the agent stood (on its way, so on the corridor) to where it was pushed.
    const bool follows =
        glm::distance(to, placedAt) <= pushReach && corridor.Follow(world, placedAt) && corridor.Follow(world, to);
    placedAt = to;
    if (follows) {
        corridor.Corners(world, corners);
        Measure();
    } else {
        Plan();
    }
}

void NavAgent::Update() {
    if (!targetSet) return;
    NavWorld& world = NavWorld::Get(engine());
    world.EnsureBuilt();
    if (!planned) {
        Plan();
    } else if (checkedOnBuild != world.buildCount()) {
        // The mesh changed: the way stands unless a rebuilt tile took polygons of it.
        checkedOnBuild = world.buildCount();
        if (!corridor.Valid(world)) Plan();
    }
    const glm::vec3 at = transform().position();
    if (at != placedAt) Moved(at);
    if (corners.empty()) return;
    Walk(world, std::min(speed * engine().clock.frameTime, remainingDistance() - stoppingDistance));
}

// Moves `distance` metres along the path, dropping the corners passed; the corridor
// follows from corner to corner.
void NavAgent::Walk(NavWorld& world, float distance) {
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
            // The leg after the corner reached is no longer beyond the first corner.
            const float next = corners.size() > 3 ? glm::distance(corners[1], corners[2]) : beyondFirst;
            beyondFirst = std::max(0.0f, beyondFirst - next);
            corners.erase(corners.begin());
            if (!corridor.Follow(world, at)) planned = false;
        } else {
            at += heading * distance;
            distance = 0.0f;
        }
    }
    corners.front() = at;
    transform().SetPosition(at);
    placedAt = transform().position();
    if (heading.x != 0.0f || heading.z != 0.0f) {
        const float yaw = std::atan2(heading.x, heading.z);
        transform().SetRotation(glm::angleAxis(yaw, glm::vec3(0, 1, 0)));
    }
}
