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

class WheelRig {
public:
    // Wheels are fixed to the chassis where their objects stand now.
    WheelRig(btDiscreteDynamicsWorld& world, btRigidBody& chassis, const GameObject& bodyObject,
             std::vector<PhysicsWheel*> wheels);
    ~WheelRig();
    WheelRig(const WheelRig&) = delete;
    WheelRig& operator=(const WheelRig&) = delete;

    // Hands each wheel's torques, steering and tuning to Bullet and lets the wheels
    // push the chassis, for the coming step of `dt` seconds.
    void ApplyInputs(float dt);
    // Writes each wheel's world pose and ground contact to its readings.
    void UpdatePoses();
    void ResetSuspension();

private:
    btDiscreteDynamicsWorld& world;
    btRigidBody& chassis;
    std::vector<PhysicsWheel*> wheels;
    std::unique_ptr<WheelRaycaster> raycaster;
    std::unique_ptr<btRaycastVehicle> vehicle;
};
