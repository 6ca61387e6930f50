#pragma once
// The wheels of one body as a Bullet raycast vehicle. Internal to physics/.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <memory>
#include <vector>

class btCollisionObject;
class btRaycastVehicle;
class btRigidBody;
class GameObject;
class PhysicsWheel;
class WheelRaycaster;
class WheelGround;
struct WheelPose;

class WheelRig {
public:
    // Wheels are fixed to the chassis where their objects stand now; their rays look
    // for the ground among the bodies `ground` finds around them.
    WheelRig(const WheelGround& ground, btRigidBody& chassis, const GameObject& bodyObject,
             std::vector<PhysicsWheel*> wheels);
    ~WheelRig();
    WheelRig(const WheelRig&) = delete;
    WheelRig& operator=(const WheelRig&) = delete;

    // Hands each wheel's torques, steering and tuning to Bullet and lets the wheels
    // push the chassis, for the coming step of `dt` seconds.
    void ApplyInputs(float dt);
    // Starts loading the wheels' Bullet state and settings that ApplyInputs reads.
    void Prefetch() const;
    // True when something the wheels do could move the chassis: a wheel driven harder
    // than it is braked, or any wheel's torques, steering (by 0.01° or more) or tuning
    // other than those handed to Bullet at the last ApplyInputs.
    bool Stirred() const;
    // True when a wheel stood on a body that is moving (not static, and awake) at the
    // last ApplyInputs.
    bool StandsOnMoving() const;
    // True when a wheel stood on `object` at the last ApplyInputs.
    bool StandsOn(const btCollisionObject* object) const;
    // Drops what the wheels stood on (it is going away); the next ApplyInputs finds it anew.
    void ForgetGround();
    // After a step, or after the chassis was put somewhere new: the wheels' poses are
    // worked out again when next read.
    void Moved() { ++moves; }
    // Where the wheel in `slot` stands now: kept in `pose`, worked out again when
    // `posedAt` is not the current move count. False before the rig's first step.
    bool Pose(int slot, WheelPose& pose, unsigned& posedAt) const;
    void ResetSuspension();

private:
    class GroundRecorder;
    // What ApplyInputs last handed Bullet for one wheel.
    struct Handed {
        float radius, motorTorque, brakeTorque, steerAngle, suspensionDistance, suspensionStiffness,
            suspensionCompression, suspensionRelaxation, friction, rollInfluence, rollingResistance;
    };
    static Handed InputsOf(const PhysicsWheel& w);
    static bool Same(const Handed& a, const Handed& b);

    btRigidBody& chassis;
    std::vector<PhysicsWheel*> wheels;
    std::unique_ptr<WheelRaycaster> raycaster;
    std::unique_ptr<GroundRecorder> recorder;  // the rays, noting what they hit
    std::vector<Handed> handed;
    std::unique_ptr<btRaycastVehicle> vehicle;
    bool stepped = false;  // wheels are posed only once their rays have looked
    unsigned moves = 1;    // a wheel's kept pose is current when it was worked out at this count
    mutable unsigned turnAt = 0;
    mutable glm::quat chassisTurn{1.0f, 0.0f, 0.0f, 0.0f};  // at move `turnAt`
};
