#pragma once
#include "Collider.h"

// An upright capsule along the object's local y axis. Scene fields: center, radius
// (metres), height (total, caps included, metres; at least twice the radius), isTrigger.
class CapsuleCollider : public Collider {
public:
    float radius = 0.5f;
    float height = 2.0f;

    ColliderGeometry Geometry() const override;
};
