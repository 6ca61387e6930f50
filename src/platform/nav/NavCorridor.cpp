/*
 * Keeps a Detour path corridor in step with one agent. `Plan` searches and fills it, `Follow`
 * slides its start along the floor, and `Corners` reads the way ahead. The mesh generation noted
 * by `Plan` ties the polygon references to their mesh: once that differs, `Follow` and `Valid`
 * return false until a new `Plan` succeeds.
 */
#include "NavCorridor.h"

#include "NavQuery.h"
#include "NavWorld.h"

#include <recastnavigation/DetourPathCorridor.h>

#include <cmath>

namespace {
// Put farther than this (metres, across) from where the floor leads, the agent is
// somewhere else: pushed against a wall it is not.
constexpr float followReach = 0.5f;
}  // namespace

NavCorridor::NavCorridor() : corridor(std::make_unique<dtPathCorridor>()) { corridor->init(NavQuery::maxPolys); }

// Defined here because the header only declares dtPathCorridor, and unique_ptr needs the full type
// to delete it.
NavCorridor::~NavCorridor() = default;

bool NavCorridor::Plan(NavWorld& world, const glm::vec3& from, const glm::vec3& to, std::vector<glm::vec3>& corners,
                       bool& partial, std::string& error) {
    // Stays -1 if the search fails, so the previous corridor is not followed by mistake.
    generation = -1;
    corners.clear();
    partial = false;
    NavQuery* query = world.Query();
    if (!query) {
        world.EnsureBuilt(&error);
        return false;
    }
    ++world.searches;
    std::vector<dtPolyRef> polys;
    float start[3], end[3];
    if (!query->Search(from, to, polys, start, end, partial, error)) return false;
    corridor->reset(polys.front(), start);
    corridor->setCorridor(end, polys.data(), static_cast<int>(polys.size()));
    generation = world.MeshGeneration();
    Corners(world, corners);
    return true;
}

bool NavCorridor::Follow(NavWorld& world, const glm::vec3& position) {
    if (!std::isfinite(position.x) || !std::isfinite(position.y) || !std::isfinite(position.z)) return false;
    NavQuery* query = world.Query();
    if (!query || generation != world.MeshGeneration() ||
        !corridor->movePosition(&position.x, &query->Detour(), &query->Filter()))
        return false;
    const float* at = corridor->getPos();
    // Detour stops the move at the floor's edge. Pushed 0.3 m into a wall the agent still follows;
    // 0.8 m gives false, with the corridor's start already moved. Height is ignored.
    return glm::distance(glm::vec2(at[0], at[2]), glm::vec2(position.x, position.z)) <= followReach;
}

void NavCorridor::Corners(NavWorld& world, std::vector<glm::vec3>& corners) {
    if (NavQuery* query = world.Query()) {
        const int count = corridor->getPathCount();
        query->Corners(corridor->getPos(), corridor->getTarget(), corridor->getPath(), count, corners, true);
    }
}

bool NavCorridor::Valid(NavWorld& world) {
    NavQuery* query = world.Query();
    return query && generation == world.MeshGeneration() &&
           corridor->isValid(corridor->getPathCount(), &query->Detour(), &query->Filter());
}
