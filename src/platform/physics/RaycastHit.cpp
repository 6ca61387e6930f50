/*
 * Finds the hit object through its body first, then its collider.
 */
#include "RaycastHit.h"

#include "Collider.h"
#include "RigidBody.h"

GameObject* RaycastHit::bodyObject() const {
    if (rigidBody) return &rigidBody->gameObject();
    return collider ? &collider->gameObject() : nullptr;
}
