#pragma once
#include "WheelPose.h"
#include "engine/DrawnPoseSource.h"

class WheelRig;

// A wheel simulated by the physics world as a suspension ray under the nearest
// RigidBody at or above its object. The wheel's object marks the top of the
// suspension; the wheel hangs up to `suspensionDistance` below it, along the body's
// down axis, and rolls along the body's forward (z) axis.
//
// Scene fields: radius (m), motorTorque (N·m, + drives forward), brakeTorque (N·m,
// 0 or more), steerAngle (degrees about the body's up axis, + turns right),
// suspensionDistance (m), suspensionStiffness (spring per kilogram of the body, N/m/kg),
// suspensionCompression, suspensionRelaxation (damping per kilogram, N·s/m/kg),
// friction (tyre grip coefficient), rollInfluence (0..1, how much side grip rolls the body),
// rollingResistance (share of the wheel's load that holds back a free-rolling wheel).
// Readings: worldPosition [x, y, z], worldRotation (Euler degrees; spins with the
// wheel and turns with the steering), isGrounded.
class PhysicsWheel : public DrawnPoseSource {
public:
    float radius = 0.5f;
    float motorTorque = 0.0f;
    float brakeTorque = 0.0f;
    float steerAngle = 0.0f;
    float suspensionDistance = 0.3f;
    float suspensionStiffness = 30.0f;
    float suspensionCompression = 4.4f;
    float suspensionRelaxation = 2.3f;
    float friction = 2.0f;
    float rollInfluence = 0.1f;
    float rollingResistance = 0.015f;

    // Where the wheel's centre is now, and how it is turned, in world space. Before
    // the wheel's first fixed step: its object's pose.
    glm::vec3 worldPosition() const;
    glm::quat worldRotation() const;
    void GetWorldPose(glm::vec3& position, glm::quat& rotation) const;
    bool isGrounded() const;
    // Meshes on the wheel's object and below it are drawn at the wheel's world pose.
    void GetDrawnPose(glm::vec3& position, glm::quat& rotation) const override { GetWorldPose(position, rotation); }

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class WheelRig;
    // Where the physics world's last step left the wheel, or false. Its rig (which
    // sets `rig` and `slot` and clears `rig` when it goes) works it out on the first
    // read after the wheel moved and keeps it here.
    bool Posed() const;
    const WheelRig* rig = nullptr;
    int slot = 0;
    mutable WheelPose pose;
    mutable unsigned posedAt = 0;  // the rig's move count `pose` belongs to
};
