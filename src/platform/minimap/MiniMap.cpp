#include "MiniMap.h"

#include "engine/Engine.h"
#include "engine/Transform.h"
#include "engine/TypeTable.h"
#include "nav/NavWorld.h"

namespace {
const auto table = TypeTable<MiniMap>("MiniMap")
                       .Field("target", &MiniMap::target)
                       .Field("routeTarget", &MiniMap::routeTarget)
                       .Field("radius", &MiniMap::radius);
}

void MiniMap::Awake() {
    if (onCreated) onCreated(*this);
}

const std::vector<glm::vec3>& MiniMap::Route() {
    const GameObject* from = target.Get();
    const GameObject* to = routeTarget.Get();
    if (!from || !to) {
        route.clear();
        planned = false;
        return route;
    }
    const glm::vec3 start = from->transform.position(), end = to->transform.position();
    constexpr float replan = 5.0f;
    if (planned && glm::distance(start, plannedFrom) < replan && glm::distance(end, plannedTo) < replan) {
        return route;
    }
    planned = true;
    plannedFrom = start;
    plannedTo = end;
    route.clear();
    NavWorld* nav = engine().FindService<NavWorld>();
    bool partial = false;
    std::string error;
    if (!nav || !nav->FindPath(start, end, route, partial, error) || partial || route.empty()) {
        route = {start, end};
        return route;
    }
    route.front() = start;
    route.push_back(end);
    return route;
}
