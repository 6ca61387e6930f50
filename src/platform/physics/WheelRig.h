#pragma once
// The wheels of one body as a Bullet raycast vehicle. Internal to physics/.
#include <memory>
#include <vector>

class btDiscreteDynamicsWorld;
class btRaycastVehicle;
class btRigidBody;
class GameObject;
class PhysicsWheel;
class WheelRaycaster;
class WheelGround;

class WheelRig {
public:
    // Wheels are fixed to the chassis where their objects stand now; their rays look
    // for the ground among the bodies `ground` finds around them.
    WheelRig(btDiscreteDynamicsWorld& world, const WheelGround& ground, btRigidBody& chassis,
             const GameObject& bodyObject, std::vector<PhysicsWheel*> wheels);
    ~WheelRig();
    WheelRig(const WheelRig&) = delete;
    WheelRig& operator=(const WheelRig&) = delete;

    // Hands each wheel's torques, steering and tuning to Bullet and lets the wheels
    // push the chassis, for the coming step of `dt` seconds.
    void ApplyInputs(float dt);
    // Starts loading the wheels' Bullet state and settings that ApplyInputs reads.
    void Prefetch() const;
    // Hands each wheel where it stands now, after a step or after the chassis was put
    // somewhere new (the wheels read it from there until the next call).
    void PoseWheels() const;
    void ResetSuspension();

private:
    btDiscreteDynamicsWorld& world;
    btRigidBody& chassis;
    std::vector<PhysicsWheel*> wheels;
    std::unique_ptr<WheelRaycaster> raycaster;
    std::unique_ptr<btRaycastVehicle> vehicle;
    bool stepped = false;  // wheels are posed only once their rays have looked
};
