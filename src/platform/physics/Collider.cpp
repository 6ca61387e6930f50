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

void Collider::OnEnable() { engine().Service<PhysicsWorld>().Add(*this); }

void Collider::OnDisable() {
    if (PhysicsWorld* world = engine().FindService<PhysicsWorld>()) world->Remove(*this);
}
