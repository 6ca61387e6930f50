#pragma once
#include "Collider.h"

// A box. Scene fields: center, size [x, y, z] (full edge lengths, metres), isTrigger.
class BoxCollider : public Collider {
public:
    glm::vec3 size{1.0f};

    ColliderGeometry Geometry() const override;
};
