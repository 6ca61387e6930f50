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
// Scene fields: mass (kg), isKinematic, useGravity, velocity [x, y, z] (m/s, world;
// in a scene: the starting velocity), constraints (see BodyConstraints).
// Readings: angularVelocity [x, y, z] (rad/s, world), speed (m/s).
class RigidBody : public Component {
public:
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

    void OnEnable() override;
    void OnDisable() override;

private:
    // The simulated body, while the physics world has one for this component.
    PhysicsBody* Simulated() const;

    glm::vec3 storedVelocity{0.0f};  // used while the body is not simulated
    glm::vec3 storedAngularVelocity{0.0f};
    glm::vec3 pendingForce{0.0f};
};
