/*
 * Registers the capsule's radius and height and hands them on as geometry; height includes the
 * caps, so 2.0 with radius 0.5 leaves a straight part of 1.0.
 */
#include "CapsuleCollider.h"

#include "engine/TypeTable.h"

namespace {
const auto table = TypeTable<CapsuleCollider>("CapsuleCollider")
                       .Extends<Collider>()
                       .Field("radius", &CapsuleCollider::radius)
                       .Field("height", &CapsuleCollider::height);
}

ColliderGeometry CapsuleCollider::Geometry() const {
    ColliderGeometry g;
    g.kind = ColliderGeometry::Kind::Capsule;
    g.center = center;
    g.radius = radius;
    g.height = height;
    return g;
}
