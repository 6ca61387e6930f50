#pragma once
#include "BodyConstraints.h"
#include "engine/Component.h"

#include <glm/glm.hpp>

class PhysicsBody;

// A body the physics world moves: its colliders (on its object and on child objects
// without a RigidBody of their own) make one compound shape; its centre of mass is
// the object's origin. After each fixed step the body writes its pose to its object;
// moving the object by code moves the body there (a teleport, velocity kept).
// A kinematic body is moved only by code and pushes dynamic ones.
//
// Rest: a dynamic body that has moved slower than `sleepSpeed` and turned slower than
// `sleepSpin` for `sleepDelay` seconds, with nothing driving it, goes to sleep: the
// world stops simulating it (no integration, no bounds update, no wheel rays), its pose
// and its wheels' poses stay as they are, its velocities read 0, and it keeps its
// contacts and trigger overlaps. Driving it means a force added, or a wheel under it
// driven harder than it is braked, or its wheels' torques, steering (by 0.01° or more)
// or tuning other than those they last acted with. It wakes the very step anything could move it:
// a force added, a velocity written, its object moved by code, its wheels stirred as
// above, a contact with an awake body, or the ground under its wheels moving (an awake
// body), going, or any static collider being made, moved or removed.
//
// Scene fields: mass (kg), isKinematic, useGravity, velocity [x, y, z] (m/s, world;
// in a scene: the starting velocity), constraints (see BodyConstraints).
// Readings: angularVelocity [x, y, z] (rad/s, world), speed (m/s), isSleeping.
// Operations: Halt, WakeUp, Sleep.
class RigidBody : public Component {
public:
    static constexpr float sleepSpeed = 0.1f;  // m/s
    static constexpr float sleepSpin = 0.1f;   // rad/s
    static constexpr float sleepDelay = 2.0f;  // s

    float mass = 1.0f;
    bool isKinematic = false;
    bool useGravity = true;
    BodyConstraints constraints;

    glm::vec3 velocity() const;
    // Locked position axes keep a velocity of 0 whatever is written.
    void SetVelocity(const glm::vec3& metresPerSecond);
    glm::vec3 angularVelocity() const;
    void SetAngularVelocity(const glm::vec3& radiansPerSecond);
    float speed() const;

    // A force (newtons, world) acting at the centre of mass during the next fixed step.
    void AddForce(const glm::vec3& newtons);
    // The force added since the last step, handed over (the physics world's step takes it).
    glm::vec3 TakeForce();
    // Stops the body: both velocities 0.
    void Halt();

    // True while the simulated body is at rest (never for a kinematic or unsimulated one).
    bool IsSleeping() const;
    // Wakes it now; its rest countdown starts again.
    void WakeUp();
    // Puts it to rest now (velocities 0); it stays asleep until something wakes it,
    // which may be the next step when its wheels are driven.
    void Sleep();

    void OnEnable() override;
    void OnDisable() override;

private:
    // The simulated body, while the physics world has one for this component.
    PhysicsBody* Simulated() const;

    glm::vec3 storedVelocity{0.0f};  // used while the body is not simulated
    glm::vec3 storedAngularVelocity{0.0f};
    glm::vec3 pendingForce{0.0f};
};
