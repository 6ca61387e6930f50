/*
 * Registers the sphere's radius as a scene field and hands out its geometry unscaled, leaving
 * scale to the shape's maker.
 */
#include "SphereCollider.h"

#include "engine/TypeTable.h"

namespace {
const auto table =
    TypeTable<SphereCollider>("SphereCollider").Extends<Collider>().Field("radius", &SphereCollider::radius);
}

ColliderGeometry SphereCollider::Geometry() const {
    ColliderGeometry g;
    g.kind = ColliderGeometry::Kind::Sphere;
    g.center = center;
    g.radius = radius;
    return g;
}
