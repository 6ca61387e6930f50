/*
 * Registers the fields and readings common to colliders and ties a collider's enabled time to the
 * physics world: enabling adds it, disabling takes it out.
 */
#include "Collider.h"

#include "PhysicsWorld.h"
#include "engine/Engine.h"
#include "engine/TypeTable.h"

namespace {
const auto table = TypeTable<Collider>("Collider")
                       .Field("center", &Collider::center)
                       .Field("isTrigger", &Collider::isTrigger)
                       .Reading("enterCount", &Collider::enterCount)
                       .Reading("exitCount", &Collider::exitCount)
                       .Reading("overlapCount", &Collider::overlapCount)
                       .Reading("lastEntered", &Collider::lastEntered);
}

RigidBody* Collider::attachedRigidBody() const {
    // Without a physics world the answer is null, the same as for a static collider.
    const PhysicsWorld* world = engine().FindService<PhysicsWorld>();
    return world ? world->AttachedBody(*this) : nullptr;
}

void Collider::OnEnable() { engine().Service<PhysicsWorld>().Add(*this); }

void Collider::OnDisable() {
    // With no physics world there is nothing to leave, so a missing one is passed over.
    if (PhysicsWorld* world = engine().FindService<PhysicsWorld>()) world->Remove(*this);
}
