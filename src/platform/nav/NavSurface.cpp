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
void NavSurface::OnDisable() { NavWorld::Get().Remove(*this); }
