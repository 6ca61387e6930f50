#pragma once
// One Bullet rigid body: a RigidBody's compound of colliders, or one static
// collider. Internal to physics/.
#include "Collider.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <memory>
#include <utility>
#include <vector>

class btCollisionObject;
class btCollisionShape;
class btCompoundShape;
class btDiscreteDynamicsWorld;
class btRigidBody;
class Collider;
class GameObject;
class PhysicsWheel;
class RigidBody;
class WheelGround;
class WheelRig;

class PhysicsBody {
public:
    // `owner` null: a static body for the colliders of `object` (one collider each).
    // Its wheels, if it has any, find the ground through `ground`.
    PhysicsBody(btDiscreteDynamicsWorld& world, const WheelGround& ground, RigidBody* owner, GameObject& object);
    ~PhysicsBody();
    PhysicsBody(const PhysicsBody&) = delete;
    PhysicsBody& operator=(const PhysicsBody&) = delete;

    RigidBody* const owner;
    GameObject& object;
    std::vector<Collider*> colliders;  // compound children, in this order
    std::vector<PhysicsWheel*> wheels;
    bool dirty = true;  // shape or mass to be rebuilt
    bool wheelsDirty = false;

    bool IsStatic() const { return owner == nullptr; }
    bool IsDynamic() const;
    btRigidBody* bullet() const { return rigid.get(); }
    WheelRig* wheelRig() const { return rig.get(); }

    // The collider of compound child `index`, or null.
    Collider* ColliderAt(int index) const;
    // Takes `c` out of the colliders at once; the shape follows at the next rebuild.
    void Forget(Collider& c);
    // True when `c`'s geometry is not `now` any more (or it has no shape here yet).
    bool BuiltGeometryChanged(const Collider& c, const ColliderGeometry& now) const;
    // The collider hit on `object` (a body's) at compound child `index`, or null.
    static Collider* ColliderOf(const btCollisionObject* object, int index);

    // Makes the Bullet body anew from the colliders and the RigidBody's fields,
    // keeping its velocities.
    void Rebuild();
    // Takes in settings that need no rebuild (locks, gravity), and marks the body
    // dirty when mass or kind changed.
    void CheckSettings();
    // Makes the wheel rig anew for `wheels` (none: no rig).
    void RebuildWheels();
    // Puts the Bullet body at its object's pose when code moved the object; true when it did.
    bool FollowObject();
    // Puts the Bullet body at its object's pose now, keeping its motion.
    void Place();
    // Puts it there and stops it: velocities and pending force 0, suspension at rest.
    void PlaceAndHalt();
    // Writes a moving body's pose to its object (its wheels work theirs out when read).
    void WriteBack();
    // Hands the RigidBody's accumulated force to Bullet and the wheels their inputs,
    // waking a body at rest when either could move it (or, `groundChanged`, a static
    // body was made, moved or removed since the last step). A body at rest gets nothing.
    // Returns the wheel rays it will cast in the step.
    int ApplyInputs(float dt, bool groundChanged);
    // Rest (see RigidBody): only a dynamic body sleeps.
    bool IsSleeping() const;
    void WakeUp();
    void Sleep();
    // Starts loading what ApplyInputs reads, in two rounds a few bodies apart: first
    // the Bullet body and the wheel rig, then (those being there) the rig's wheels.
    void PrefetchInputs() const;
    void PrefetchWheels() const;

private:
    struct Motion {
        glm::vec3 velocity{0.0f};
        glm::vec3 spin{0.0f};
    };
    // The steps of a rebuild, in order.
    Motion CurrentMotion() const;
    void RemoveFromWorld();
    void BuildShape();
    float TakeSettings();
    void MakeBulletBody(float mass);
    void AddToWorld();
    void Resume(const Motion& motion);
    void ApplyLocks();
    void RememberPose();

    btDiscreteDynamicsWorld& world;
    const WheelGround& ground;
    std::unique_ptr<btCompoundShape> compound;
    std::vector<std::unique_ptr<btCollisionShape>> shapes;
    std::vector<std::pair<const Collider*, ColliderGeometry>> builtGeometry;  // as the shapes were made
    std::unique_ptr<btCollisionShape> placeholder;                            // a body without colliders
    std::unique_ptr<btRigidBody> rigid;
    std::unique_ptr<WheelRig> rig;
    float builtMass = 0.0f;
    bool builtKinematic = false;
    bool builtGravity = true;
    unsigned builtLocks = 0;
    bool awakeAtStep = true;  // awake when the last step began: it moved in it
    glm::vec3 lastPosition{0.0f};
    glm::quat lastRotation{1.0f, 0.0f, 0.0f, 0.0f};
};
