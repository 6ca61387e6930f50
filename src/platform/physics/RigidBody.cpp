/*
 * Keeps a body's velocities and gathered force on the component and links them to the Bullet body
 * that PhysicsWorld holds for it. Getters prefer Bullet's velocity and fall back on the stored
 * one; setters store the value and also write it to Bullet when the body is dynamic. Forces only
 * gather here until TakeForce collects them. Enabling registers the component with the world,
 * disabling saves its motion and removes it.
 */
#include "RigidBody.h"

#include "BulletConvert.h"
#include "PhysicsBody.h"
#include "PhysicsWorld.h"
#include "engine/Engine.h"
#include "engine/TypeTable.h"

#include <BulletDynamics/Dynamics/btRigidBody.h>

#include <utility>

namespace {
// The velocities are properties rather than fields so that setting them applies the axis locks and
// reaches Bullet.
const auto table = TypeTable<RigidBody>("RigidBody")
                       .Field("mass", &RigidBody::mass)
                       .Field("isKinematic", &RigidBody::isKinematic)
                       .Field("useGravity", &RigidBody::useGravity)
                       .Property<glm::vec3>(
                           "velocity", [](const RigidBody& b) { return b.velocity(); },
                           [](RigidBody& b, glm::vec3 v) { b.SetVelocity(v); })
                       .Field("constraints", &RigidBody::constraints)
                       .Property<glm::vec3>(
                           "angularVelocity", [](const RigidBody& b) { return b.angularVelocity(); },
                           [](RigidBody& b, glm::vec3 w) { b.SetAngularVelocity(w); })
                       .Property<float>("speed", [](const RigidBody& b) { return b.speed(); })
                       .Property<bool>("isSleeping", [](const RigidBody& b) { return b.IsSleeping(); })
                       .Operation("Halt", &RigidBody::Halt)
                       .Operation("WakeUp", &RigidBody::WakeUp)
                       .Operation("Sleep", &RigidBody::Sleep);

// Locked axes keep their velocity at 0.
glm::vec3 FreeMotion(const BodyConstraints& locks, glm::vec3 v) {
    // With y locked, (3, -2, 1) becomes (3, 0, 1).
    for (int axis = 0; axis < 3; ++axis) {
        if (locks.PositionLocked(axis)) v[axis] = 0.0f;
    }
    return v;
}

glm::vec3 FreeSpin(const BodyConstraints& locks, glm::vec3 w) {
    for (int axis = 0; axis < 3; ++axis) {
        if (locks.RotationLocked(axis)) w[axis] = 0.0f;
    }
    return w;
}
}  // namespace

// Looked up on each call, so no pointer is kept that could outlive the body. Null without a world
// or a body in it, which callers must check.
PhysicsBody* RigidBody::Simulated() const {
    const PhysicsWorld* world = engine().FindService<PhysicsWorld>();
    return world ? world->BodyOf(*this) : nullptr;
}

glm::vec3 RigidBody::velocity() const {
    const PhysicsBody* body = Simulated();
    if (body && body->bullet()) return ToGlm(body->bullet()->getLinearVelocity());
    return storedVelocity;
}

void RigidBody::SetVelocity(const glm::vec3& v) {
    // Stored even without a Bullet body, so that velocity() returns it meanwhile.
    storedVelocity = FreeMotion(constraints, v);
    if (PhysicsBody* body = Simulated(); body && body->IsDynamic()) {
        body->bullet()->setLinearVelocity(ToBt(storedVelocity));
        // Bullet does not move a sleeping body, so the new velocity would have no effect without
        // waking it.
        body->bullet()->activate(true);
    }
}

glm::vec3 RigidBody::angularVelocity() const {
    const PhysicsBody* body = Simulated();
    if (body && body->bullet()) return ToGlm(body->bullet()->getAngularVelocity());
    return storedAngularVelocity;
}

void RigidBody::SetAngularVelocity(const glm::vec3& w) {
    storedAngularVelocity = FreeSpin(constraints, w);
    if (PhysicsBody* body = Simulated(); body && body->IsDynamic()) {
        body->bullet()->setAngularVelocity(ToBt(storedAngularVelocity));
        body->bullet()->activate(true);
    }
}

float RigidBody::speed() const { return glm::length(velocity()); }

// Calls add up: 100 N and 50 N along the same axis leave 150 N. This does not wake the body.
void RigidBody::AddForce(const glm::vec3& newtons) { pendingForce += newtons; }

// Reading also clears the sum, so a force is handed out once.
glm::vec3 RigidBody::TakeForce() { return std::exchange(pendingForce, glm::vec3(0.0f)); }

// The setters wake a dynamic body even for a velocity of 0. The gathered force goes too, or it
// would set the body moving again when taken.
void RigidBody::Halt() {
    SetVelocity(glm::vec3(0.0f));
    SetAngularVelocity(glm::vec3(0.0f));
    pendingForce = glm::vec3(0.0f);
}

// False when nothing is simulated, so it does not tell a moving body from a missing one.
bool RigidBody::IsSleeping() const {
    const PhysicsBody* body = Simulated();
    return body && body->IsSleeping();
}

// Without a simulated body this does nothing, and the request is not remembered; Sleep behaves the
// same.
void RigidBody::WakeUp() {
    if (PhysicsBody* body = Simulated()) body->WakeUp();
}

void RigidBody::Sleep() {
    if (PhysicsBody* body = Simulated()) body->Sleep();
}

void RigidBody::OnEnable() { engine().Service<PhysicsWorld>().Add(*this); }

void RigidBody::OnDisable() {
    // The next time it is enabled it starts from the velocity it had.
    storedVelocity = velocity();
    storedAngularVelocity = angularVelocity();
    // Comes after the two reads, which reach the Bullet body through the world. With the world
    // already gone there is nothing to leave.
    if (PhysicsWorld* world = engine().FindService<PhysicsWorld>()) world->Remove(*this);
}
