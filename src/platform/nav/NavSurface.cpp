#include "NavSurface.h"

#include "NavWorld.h"
#include "engine/TypeTable.h"

namespace {
const auto table = TypeTable<NavSurface>("NavSurface")
                       .Field("center", &NavSurface::center)
                       .Field("size", &NavSurface::size)
                       .Field("walkable", &NavSurface::walkable);
}

void NavSurface::OnEnable() { NavWorld::Get().Add(*this); }
// The first surface to start builds the mesh for all of them (they registered as the
// scene woke), so the cost falls on the scene's first frame, not on an agent's first step.
void NavSurface::Start() { NavWorld::Get().EnsureBuilt(); }
void NavSurface::OnDisable() { NavWorld::Get().Remove(*this); }
