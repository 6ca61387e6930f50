#pragma once
#include "engine/Component.h"

// The driver on foot: each fixed step it turns the object by the input's steering
// and walks it forward or back by the throttle, at `speed`, keeping its feet (the
// object's origin) on the ground below and stopping short of solid obstacles ahead.
// It moves its object directly; give it a CapsuleCollider and a kinematic RigidBody
// so that trigger volumes notice it. It reads the current input source (VehicleInput).
// Scene fields: speed (m/s), turnSpeed (degrees/s), radius (m, how far from an
// obstacle it stops), stepHeight (m, the highest step it climbs).
// Readings: isWalking.
class PhysicsWorld;
class VehicleInput;

class CharacterWalker : public Component {
public:
    float speed = 2.0f;
    float turnSpeed = 120.0f;
    float radius = 0.4f;
    float stepHeight = 0.4f;

    bool isWalking() const { return walking; }

    void FixedUpdate() override;

private:
    float Advance(float distance);
    void KeepOnGround(float dt);
    PhysicsWorld& World();

    VehicleInput* input = nullptr;  // the engine's services, kept once found
    PhysicsWorld* world = nullptr;

    float fallSpeed = 0.0f;
    bool walking = false;
};
