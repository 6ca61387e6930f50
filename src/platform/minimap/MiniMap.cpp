#include "MiniMap.h"

#include "engine/TypeTable.h"

namespace {
const auto table = TypeTable<MiniMap>("MiniMap")
                       .Field("target", &MiniMap::target)
                       .Field("routeTarget", &MiniMap::routeTarget)
                       .Field("radius", &MiniMap::radius);
}

void MiniMap::Awake() {
    if (onCreated) onCreated(*this);
}
