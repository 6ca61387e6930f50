#pragma once
#include "RaycastHit.h"

#include <glm/glm.hpp>

#include <memory>

class Collider;
class Engine;
class GameObject;
class PhysicsBody;
class PhysicsWheel;
class RigidBody;

// The physics of one engine (`engine.Service<PhysicsWorld>()`), on Bullet. Each fixed
// step of the engine it takes in the colliders, bodies and wheels enabled since the
// last one, moves bodies whose objects were moved by code, steps the simulation by
// exactly 0.02 s, writes the bodies' poses back to their objects and then reports
// trigger enters and exits (see Collider), found by comparing the overlapping pairs
// of this step with those of the previous one.
//
// Collision layers are the objects' `layer` (0..31); a layer mask has bit (1 << layer)
// set for each layer it takes in.
class PhysicsWorld {
public:
    static constexpr int allLayers = ~0;

    explicit PhysicsWorld(Engine& engine);
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // One fixed step (the engine's fixed-step hook calls this).
    void Step();

    // The nearest collider hit by a ray from `origin` along `direction` (any length)
    // within `maxDistance` metres, among colliders whose object's layer is in
    // `layerMask`. Trigger volumes never stop a ray; colliders on `ignore` and below
    // it are passed through. False when nothing is hit. The ray sees bodies where the
    // last fixed step left them, and colliders enabled since.
    bool Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, RaycastHit& hit,
                 int layerMask = allLayers, const GameObject* ignore = nullptr);

    // Parallel rays: for each of `count` origins the cast Raycast would make along
    // `direction` within `maxDistance`, found with one look-up of the bodies around the
    // box around them all. found[i] and hits[i] are Raycast's answer for origins[i].
    // (ParallelRays.cpp)
    void RaycastParallel(const glm::vec3* origins, int count, const glm::vec3& direction, float maxDistance,
                         RaycastHit* hits, bool* found, int layerMask = allLayers);

    // After code placed `object` somewhere new: bodies on it and below it are put
    // there at once and stop (velocities 0; wheels' suspension at rest).
    void Teleport(GameObject& object);

    // How many wheel rays the last step cast: one per wheel of each vehicle awake (see
    // RigidBody for rest).
    int wheelRaysLastStep() const;

    glm::vec3 gravity() const;
    void SetGravity(const glm::vec3& metresPerSecondSquared);

    // Registration by the components (their OnEnable/OnDisable).
    void Add(Collider& collider);
    void Remove(Collider& collider);
    void Add(RigidBody& body);
    void Remove(RigidBody& body);
    void Add(PhysicsWheel& wheel);
    void Remove(PhysicsWheel& wheel);

    // What the world keeps about its components, for their readings (null when it
    // has not taken them in, or not yet simulated them).
    RigidBody* AttachedBody(const Collider& collider) const;
    PhysicsBody* BodyOf(const RigidBody& body) const;

    class Impl;

private:
    std::unique_ptr<Impl> impl;
};
