#include "NavSurface.h"

#include "NavWorld.h"
#include "engine/GameObject.h"
#include "engine/TypeTable.h"
#include "physics/BoxCollider.h"

namespace {
const auto table = TypeTable<NavSurface>("NavSurface")
                       .Field("center", &NavSurface::center)
                       .Field("size", &NavSurface::size)
                       .Field("walkable", &NavSurface::walkable);
}

void NavSurface::Box(glm::vec3& boxCenter, glm::vec3& boxSize) const {
    if (const auto* collider = gameObject().GetComponent<BoxCollider>()) {
        boxCenter = collider->center;
        boxSize = collider->size;
        return;
    }
    boxCenter = center;
    boxSize = size;
}

void NavSurface::OnEnable() { NavWorld::Get().Add(*this); }
// The first surface to start builds the mesh for all of them (they registered as the
// scene woke), so the cost falls on the scene's first frame, not on an agent's first step.
void NavSurface::Start() { NavWorld::Get().EnsureBuilt(); }
void NavSurface::OnDisable() { NavWorld::Get().Remove(*this); }
