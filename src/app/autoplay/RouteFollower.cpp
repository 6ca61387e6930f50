#include "RouteFollower.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "physics/Collider.h"
#include "physics/PhysicsWorld.h"
#include "physics/RaycastHit.h"
#include "physics/RigidBody.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr float kmhPerMetrePerSecond = 3.6f;
constexpr float sharpTurn = 0.5f;  // radians: a waypoint turning more than this is a corner

glm::vec2 Ground(const glm::vec3& p) { return {p.x, p.z}; }

float Turn(glm::vec2 in, glm::vec2 out) {
    if (glm::length(in) < 1e-3f || glm::length(out) < 1e-3f) return 0.0f;
    return std::acos(std::clamp(glm::dot(glm::normalize(in), glm::normalize(out)), -1.0f, 1.0f));
}
}  // namespace

float RouteFollower::RemainingDistance(glm::vec2 at) const {
    float total = 0.0f;
    for (glm::vec2 point : route) {
        total += glm::distance(at, point);
        at = point;
    }
    return total;
}

float RouteFollower::PlannedSpeed(glm::vec2 at) const {
    // The fastest speed from which the truck still slows to each coming corner's speed
    // by the time it reaches it, and to a stop at the last point.
    float best = cruiseKmh;
    float ahead = 0.0f;
    glm::vec2 from = at;
    for (size_t i = 0; i < route.size() && ahead < 120.0f; ++i) {
        ahead += glm::distance(from, route[i]);
        const bool last = i + 1 == route.size();
        if (!last && Turn(route[i] - from, route[i + 1] - route[i]) <= sharpTurn) {
            from = route[i];
            continue;
        }
        const float v = last ? 0.0f : cornerKmh / kmhPerMetrePerSecond;
        const float room = std::max(0.0f, last ? ahead - arriveDistance : ahead - switchDistance);
        const float speed = std::sqrt(v * v + 2.0f * deceleration * room) * kmhPerMetrePerSecond;
        best = std::min(best, last ? std::max(speed, crawlKmh) : speed);
        from = route[i];
    }
    return best;
}

float RouteFollower::ClearAhead(const GameObject& controlled) const {
    // Three rays along the lane at bumper height; the nearest body that moves (a vehicle
    // or a character). Buildings and kerbs never move into the lane, and the rays would
    // meet them across every corner.
    PhysicsWorld& physics = engine.Service<PhysicsWorld>();
    const Transform& t = controlled.transform;
    float nearest = lookAhead;
    for (float side : {-1.0f, 0.0f, 1.0f}) {
        const glm::vec3 origin = t.position() + t.forward() * 4.0f + t.right() * side + glm::vec3(0, 1.0f, 0);
        RaycastHit hit;
        if (physics.Raycast(origin, t.forward(), lookAhead, hit, PhysicsWorld::allLayers, &controlled) &&
            hit.rigidBody) {
            nearest = std::min(nearest, hit.distance);
        }
    }
    return nearest;
}

bool RouteFollower::Arrived(const GameObject& controlled) const {
    if (route.size() != 1) return route.empty();
    const glm::vec2 at = Ground(controlled.transform.position());
    const float distance = glm::distance(at, route.front());
    // Rolled just past it: stopping there is as good as backing up.
    const bool passed = glm::dot(route.front() - at, Ground(controlled.transform.forward())) < 0.0f;
    return distance <= arriveDistance || (passed && distance < 2.0f * switchDistance);
}

DriveInput RouteFollower::Read(const GameObject& controlled) {
    const glm::vec2 at = Ground(controlled.transform.position());
    while (route.size() > 1 && glm::distance(at, route.front()) < switchDistance) route.erase(route.begin());
    if (Arrived(controlled)) {
        wanted = 0.0f;
        DriveInput stop;
        stop.brake = 1.0f;
        return stop;
    }
    gap = ClearAhead(controlled);
    rules.Observe(controlled.scene());
    wanted = rules.LimitKmh(controlled, deceleration, PlannedSpeed(at));
    if (gap < lookAhead) wanted = std::min(wanted, std::max(0.0f, (gap - followGap) * 2.0f));
    autopilot.cruiseSpeedKmh = wanted;
    autopilot.arriveDistance = 0.0f;
    autopilot.SetDestination({route.front().x, controlled.transform.position().y, route.front().y});
    DriveInput input = autopilot.Read(controlled);
    if (wanted <= 0.0f) {
        input.throttle = 0.0f;
        input.brake = 1.0f;
    }
    return input;
}
