/*
 * Plans the line from the map's target to its route target and caches it. `Route` tries the road
 * map first, then the navigation mesh, then a straight line. It hands back the same member vector
 * each time, so a later call can change what a caller still holds.
 */
#include "MiniMap.h"

#include "engine/DevLog.h"
#include "engine/Engine.h"
#include "engine/SceneManager.h"
#include "engine/Transform.h"
#include "engine/TypeTable.h"
#include "nav/NavWorld.h"
#include "nav/RoadMap.h"

namespace {
const auto table = TypeTable<MiniMap>("MiniMap")
                       .Field("target", &MiniMap::target)
                       .Field("routeTarget", &MiniMap::routeTarget)
                       .Field("radius", &MiniMap::radius)
                       .Field("roadsFile", &MiniMap::roadsFile);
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
    // Distances are taken from the ends of the last plan, not the last call, so slow movement adds
    // up: two steps of 3 m make 6 and plan again.
    if (planned && glm::distance(start, plannedFrom) < replan && glm::distance(end, plannedTo) < replan &&
        !PassedFirstPoint(start)) {
        return route;
    }
    planned = true;
    plannedFrom = start;
    plannedTo = end;
    route.clear();
    // On false `route` is still empty, as points are appended only once a road route is found.
    if (AlongRoads(start, end, from->transform.rotation() * glm::vec3(0, 0, 1))) return route;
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

bool MiniMap::AlongRoads(glm::vec3 start, glm::vec3 end, glm::vec3 facing) {
    if (!roadsRead && !roadsFile.empty()) {
        // Set before loading, so a file that fails is logged once and not read again at every new
        // plan.
        roadsRead = true;
        auto map = std::make_shared<RoadMap>();
        std::string error;
        if (map->Load(engine().scenes.ContentDir() + "/" + roadsFile, error)) {
            roads = std::move(map);
        } else {
            DevLog::Error("MiniMap: roadsFile {}", error);
        }
    }
    if (!roads) return false;
    // Turning round costs little on the map: a wrong-way truck is shown the way back.
    roads->turnAroundMetres = 60.0f;
    // A target facing straight up or down has no heading on the ground, so none is passed.
    const glm::vec2 heading(facing.x, facing.z);
    const std::vector<glm::vec2> points = roads->Route(
        {start.x, start.z}, {end.x, end.z}, glm::length(heading) > 1e-3f ? std::optional(heading) : std::nullopt);
    if (points.empty()) return false;
    for (glm::vec2 p : points) route.push_back({p.x, start.y, p.y});
    route.front() = start;
    route.back() = end;
    return true;
}

// The road route's next point lies behind the target once it has driven past it (a
// corner taken): then the route is planned again from where the target is.
bool MiniMap::PassedFirstPoint(glm::vec3 at) const {
    if (!roads || route.size() < 3) return false;
    const glm::vec3 way = route[2] - route[1];
    // Metres driven past route[1], measured along the next leg: with that leg running along +z
    // from z = 10, a target at z = 12.5 is 2.5 past and triggers a new plan, at 11.5 it does not.
    return glm::length(way) > 1e-3f && glm::dot(at - route[1], glm::normalize(way)) > 2.0f;
}
