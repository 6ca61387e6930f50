#pragma once
// The wheels of one body as a Bullet raycast vehicle. Internal to physics/.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <memory>
#include <vector>

class btDiscreteDynamicsWorld;
class btRaycastVehicle;
class btRigidBody;
class GameObject;
class PhysicsWheel;
class WheelRaycaster;
class WheelGround;

// Where a wheel is after a step: its centre and turn in the world, and whether its
// ray found ground.
struct WheelPose {
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    bool grounded = false;
};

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
    // Where the wheel stands after the last step (its chassis as it is now); false
    // before the rig's first step. Worked out when asked: most are never read.
    bool PoseOf(const PhysicsWheel& wheel, WheelPose& pose) const;
    void ResetSuspension();

private:
    btDiscreteDynamicsWorld& world;
    btRigidBody& chassis;
    std::vector<PhysicsWheel*> wheels;
    std::unique_ptr<WheelRaycaster> raycaster;
    std::unique_ptr<btRaycastVehicle> vehicle;
    bool stepped = false;
};
