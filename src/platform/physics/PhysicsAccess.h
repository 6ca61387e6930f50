/*
 * Hands the physics code the bookkeeping fields kept inside colliders, rigid bodies and wheels.
 * The accessors that return a reference give the field itself, so assigning to the result changes
 * the component. The class has no state of its own.
 */
#pragma once
// The physics world's bookkeeping inside the components. Internal to physics/.
#include "Collider.h"
#include "PhysicsWheel.h"
#include "RigidBody.h"

class PhysicsAccess {
public:
    static RigidBody*& Attached(Collider& c) { return c.attached; }
    static PhysicsBody*& Home(Collider& c) { return c.home; }
    static TriggerVolume*& Volume(Collider& c) { return c.volume; }
    static ColliderGeometry& Built(Collider& c) { return c.built; }
    static bool& BuiltTrigger(Collider& c) { return c.builtTrigger; }
    static bool& Registered(Collider& c) { return c.registered; }

    static PhysicsBody*& Body(RigidBody& b) { return b.body; }
    // Returns a copy of the pointer: through a const RigidBody the link can be read but not
    // replaced.
    static PhysicsBody* Body(const RigidBody& b) { return b.body; }
    static bool& Registered(RigidBody& b) { return b.registered; }
    static glm::vec3& StoredVelocity(RigidBody& b) { return b.storedVelocity; }
    static glm::vec3& StoredAngularVelocity(RigidBody& b) { return b.storedAngularVelocity; }
    static glm::vec3& PendingForce(RigidBody& b) { return b.pendingForce; }

    static bool& Registered(PhysicsWheel& w) { return w.registered; }
    static PhysicsBody*& Carrier(PhysicsWheel& w) { return w.carrier; }
    static bool& OrphanReported(PhysicsWheel& w) { return w.orphanReported; }
    // Writes the pose and its flag together, so `posed` is not raised here without a position and
    // rotation to go with it.
    static void SetPose(PhysicsWheel& w, const glm::vec3& position, const glm::quat& rotation, bool grounded) {
        w.posedPosition = position;
        w.posedRotation = rotation;
        w.posed = true;
        w.grounded = grounded;
    }
    // The old position and rotation stay in place; only the lowered flag says that they no longer
    // count.
    static void ClearPose(PhysicsWheel& w) {
        w.posed = false;
        w.grounded = false;
    }
};
