/*
 * Moves a character directly through its transform, one fixed step at a time, using two raycasts
 * in place of simulated forces. FixedUpdate turns first, then walks along the new heading, then
 * settles the height at the place reached; that order makes the ground probe look beneath the new
 * position. The fall speed carries over between steps until ground is found.
 */
#include "CharacterWalker.h"

#include "VehicleInput.h"
#include "engine/Clock.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/TypeTable.h"
#include "physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr float gravity = 9.81f;      // m/s²
constexpr float probeHeight = 1.0f;   // m above the feet: where the way ahead is looked at
constexpr float groundSlack = 0.05f;  // m below the feet still counted as standing

const auto table = TypeTable<CharacterWalker>("CharacterWalker")
                       .Field("speed", &CharacterWalker::speed)
                       .Field("turnSpeed", &CharacterWalker::turnSpeed)
                       .Field("radius", &CharacterWalker::radius)
                       .Field("stepHeight", &CharacterWalker::stepHeight)
                       .Property<bool>("isWalking", [](const CharacterWalker& w) { return w.isWalking(); });

glm::vec3 Flat(glm::vec3 v) {
    // A heading that points straight up or down has no ground direction; the zero vector returned
    // then makes Advance stay put instead of dividing by zero.
    v.y = 0.0f;
    const float length = glm::length(v);
    return length > 1e-5f ? v / length : glm::vec3(0.0f);
}
}  // namespace

void CharacterWalker::FixedUpdate() {
    const float dt = Clock::fixedStep;
    if (!input) input = &engine().Service<VehicleInput>();
    const DriveInput wanted = input->Read(gameObject());
    // std::clamp lets NaN through, and a NaN here would spread into the transform, so a reading
    // that is not finite counts as no input.
    const float turn = std::isfinite(wanted.steer) ? std::clamp(wanted.steer, -1.0f, 1.0f) : 0.0f;
    const float walk = std::isfinite(wanted.throttle) ? std::clamp(wanted.throttle, -1.0f, 1.0f) : 0.0f;
    if (turn != 0.0f) transform().Rotate({0.0f, turn * turnSpeed * dt, 0.0f}, true);
    const float moved = Advance(walk * speed * dt);
    // Judged by the distance covered, not the input, so pushing against a wall is not walking.
    walking = moved > 1e-5f;
    KeepOnGround(dt);
}

PhysicsWorld& CharacterWalker::World() {
    if (!world) world = &engine().Service<PhysicsWorld>();
    return *world;
}

// Moves along the heading (backwards when `distance` < 0); returns how far it went.
float CharacterWalker::Advance(float distance) {
    const glm::vec3 heading = Flat(transform().forward()) * (distance < 0.0f ? -1.0f : 1.0f);
    float length = std::abs(distance);
    if (length <= 0.0f || heading == glm::vec3(0.0f)) return 0.0f;
    RaycastHit hit;
    // The ray runs above stepHeight, so a step low enough to climb does not block the way.
    const glm::vec3 chest = transform().position() + glm::vec3(0, std::max(probeHeight, stepHeight + 0.1f), 0);
    if (World().Raycast(chest, heading, length + radius, hit, PhysicsWorld::allLayers, &gameObject())) {
        // With radius 0.4, a wall hit at 0.41 m cuts a 0.04 m move to 0.01 m. Closer than the
        // radius the result is 0, never a push backwards.
        length = std::max(0.0f, std::min(length, hit.distance - radius));
    }
    transform().SetPosition(transform().position() + heading * length);
    return length;
}

void CharacterWalker::KeepOnGround(float dt) {
    const glm::vec3 feet = transform().position();
    const float drop = std::max(fallSpeed * dt, 0.0f) + groundSlack;
    RaycastHit hit;
    // Starting stepHeight above the feet finds higher ground as well as lower: standing still, the
    // default ray is 0.45 m long, from 0.4 m above the feet to 0.05 m below.
    if (World().Raycast(feet + glm::vec3(0, stepHeight, 0), {0, -1, 0}, stepHeight + drop, hit, PhysicsWorld::allLayers,
                        &gameObject())) {
        transform().SetPosition({feet.x, hit.point.y, feet.z});
        fallSpeed = 0.0f;
        return;
    }
    fallSpeed += gravity * dt;
    transform().SetPosition(feet - glm::vec3(0, fallSpeed * dt, 0));
}
