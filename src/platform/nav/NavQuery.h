#pragma once
#include <recastnavigation/DetourNavMeshQuery.h>
#include <glm/glm.hpp>

#include <string>
#include <vector>

// Searches over the navigation mesh, shared by the world's queries and the agents'
// corridors. Points that are not finite are never handed to Detour.
class NavQuery {
public:
    static constexpr int maxPolys = 512;  // the longest corridor, in polygons

    NavQuery();
    ~NavQuery();
    NavQuery(const NavQuery&) = delete;
    NavQuery& operator=(const NavQuery&) = delete;

    // Searches `mesh` from now on (a new mesh, or the first).
    void Use(const dtNavMesh& mesh);
    dtNavMeshQuery& Detour() { return *query; }
    const dtQueryFilter& Filter() const { return filter; }

    // The polygon nearest to `point` (within 2 m across, 4 m up or down) with the
    // point of it nearest to `point`; 0 when there is none.
    dtPolyRef Nearest(const glm::vec3& point, float* onMesh) const;
    // The polygons from `from` to `to` and both ends moved onto the mesh (`start`,
    // `end`); when `to` cannot be reached they end at the reachable point nearest to
    // it and `partial` is set. False with `error` when `from` is off the mesh.
    bool Search(const glm::vec3& from, const glm::vec3& to, std::vector<dtPolyRef>& polys, float* start, float* end,
                bool& partial, std::string& error);
    // The corners of the straightest way from `start` to `end` through `polys`; with
    // `crossings`, also every point where the way passes from one polygon to the next.
    void Corners(const float* start, const float* end, const dtPolyRef* polys, int count,
                 std::vector<glm::vec3>& corners, bool crossings = false);

private:
    dtNavMeshQuery* query;
    dtQueryFilter filter;
    std::vector<float> straight;
};
