#pragma once
#include "Collider.h"

// A sphere. Scene fields: center, radius (metres), isTrigger.
class SphereCollider : public Collider {
public:
    float radius = 0.5f;

    ColliderGeometry Geometry() const override;
};
