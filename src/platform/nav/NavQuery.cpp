/*
 * Wraps one Detour query object and a reusable point buffer. Search snaps both ends to the mesh
 * and finds the polygons between them; Corners then pulls a straight line through those polygons.
 * Use must have been called before either.
 */
#include "NavQuery.h"

#include <cmath>

namespace {
constexpr float searchBox[3] = {2.0f, 4.0f, 2.0f};  // half extents of the nearest-point search
constexpr int searchNodes = 4096;

bool Finite(const glm::vec3& p) { return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z); }
}  // namespace

// Three floats for each of the maxPolys points that Corners may ask for.
NavQuery::NavQuery() : query(dtAllocNavMeshQuery()), straight(3 * maxPolys) {}

NavQuery::~NavQuery() { dtFreeNavMeshQuery(query); }

// The query keeps a pointer to the mesh, which must outlive its use here.
void NavQuery::Use(const dtNavMesh& mesh) { query->init(&mesh, searchNodes); }

dtPolyRef NavQuery::Nearest(const glm::vec3& point, float* onMesh) const {
    dtPolyRef ref = 0;
    // Finding nothing in the box still counts as success in Detour; `ref` then stays 0 and onMesh
    // is not to be read.
    if (!Finite(point) || dtStatusFailed(query->findNearestPoly(&point.x, searchBox, &filter, &ref, onMesh))) return 0;
    return ref;
}

bool NavQuery::Search(const glm::vec3& from, const glm::vec3& to, std::vector<dtPolyRef>& polys, float* start,
                      float* end, bool& partial, std::string& error) {
    polys.clear();
    partial = false;
    const dtPolyRef startRef = Nearest(from, start);
    if (!startRef) {
        error = Finite(from) ? "the agent is not on walkable ground" : "the agent's position is not a finite point";
        return false;
    }
    if (!Finite(to)) {
        error = "the destination is not a finite point";
        return false;
    }
    const dtPolyRef endRef = Nearest(to, end);
    if (!endRef) {
        partial = true;  // the destination is off the mesh: walk as near as the start's polygon allows
        polys.push_back(startRef);
        query->closestPointOnPoly(startRef, &to.x, end, nullptr);
        return true;
    }
    // Sized for the longest way, then cut to what findPath wrote.
    polys.resize(maxPolys);
    int count = 0;
    const dtStatus status = query->findPath(startRef, endRef, start, end, &filter, polys.data(), &count, maxPolys);
    polys.resize(static_cast<size_t>(count));
    if (dtStatusFailed(status) || count == 0) {
        error = "no path";
        return false;
    }
    // When the goal cannot be reached, findPath ends at the polygon it got nearest to; a way of
    // over 512 polygons is cut short too. The end moves onto that last polygon.
    if (polys.back() != endRef) {
        partial = true;
        query->closestPointOnPoly(polys.back(), end, end, nullptr);
    }
    return true;
}

void NavQuery::Corners(const float* start, const float* end, const dtPolyRef* polys, int count,
                       std::vector<glm::vec3>& corners, bool crossings) {
    corners.clear();
    int points = 0;
    query->findStraightPath(start, end, polys, count, straight.data(), nullptr, nullptr, &points, maxPolys,
                            crossings ? DT_STRAIGHTPATH_ALL_CROSSINGS : 0);
    for (int i = 0; i < points; ++i) corners.emplace_back(straight[3 * i], straight[3 * i + 1], straight[3 * i + 2]);
    // Callers get at least one corner, even when Detour finds no way through the polygons.
    if (corners.empty()) corners.emplace_back(start[0], start[1], start[2]);
}
