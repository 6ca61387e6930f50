/*
 * Registers the box's size as a scene field and hands centre and size, still unscaled, to the
 * physics as geometry.
 */
#include "BoxCollider.h"

#include "engine/TypeTable.h"

namespace {
const auto table = TypeTable<BoxCollider>("BoxCollider").Extends<Collider>().Field("size", &BoxCollider::size);
}

ColliderGeometry BoxCollider::Geometry() const {
    ColliderGeometry g;
    g.kind = ColliderGeometry::Kind::Box;
    g.center = center;
    g.size = size;
    return g;
}
