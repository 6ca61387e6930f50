#include "NavWorld.h"

#include "NavGeometry.h"
#include "NavMeshBuilder.h"
#include "NavSurface.h"
#include "engine/DevLog.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshQuery.h>

#include <algorithm>

namespace {
constexpr int maxPolys = 512;
constexpr float searchBox[3] = {2.0f, 4.0f, 2.0f};  // half extents of the nearest-point search
}  // namespace

struct NavWorld::Detour {
    dtNavMesh* mesh = nullptr;
    dtNavMeshQuery* query = dtAllocNavMeshQuery();
    dtQueryFilter filter;
    ~Detour() {
        dtFreeNavMeshQuery(query);
        dtFreeNavMesh(mesh);
    }
};

NavWorld::NavWorld(Engine&) {}
NavWorld::~NavWorld() = default;

NavWorld& NavWorld::Get() { return Engine::Current().Service<NavWorld>(); }

void NavWorld::Add(NavSurface& surface) {
    surfaces.emplace_back(&surface);
    dirty = true;
}

void NavWorld::Remove(NavSurface& surface) {
    std::erase_if(surfaces, [&](const Ref<NavSurface>& s) { return !s || s.Get() == &surface; });
    dirty = true;
}

bool NavWorld::EnsureBuilt(std::string* error) {
    if (dirty) {
        dirty = false;
        ++builds;
        detour.reset();
        NavGeometry geometry;
        for (auto& ref : surfaces) {
            if (NavSurface* s = ref.Get()) {
                glm::vec3 center, size;
                s->Box(center, size);
                geometry.AddBox(s->transform().LocalToWorld(), center, size, s->walkable);
            }
        }
        buildError.clear();
        if (dtNavMesh* mesh = NavMeshBuilder::Build(geometry, settings, buildError)) {
            detour = std::make_unique<Detour>();
            detour->mesh = mesh;
            detour->query->init(mesh, 4096);
        } else {
            DevLog::Error("Navigation mesh not built: " + buildError);
        }
    }
    if (error) *error = buildError;
    return detour != nullptr;
}

bool NavWorld::NearestPoint(const glm::vec3& point, glm::vec3& nearest) {
    if (!EnsureBuilt()) return false;
    dtPolyRef ref = 0;
    float found[3];
    if (dtStatusFailed(detour->query->findNearestPoly(&point.x, searchBox, &detour->filter, &ref, found)) || !ref) {
        return false;
    }
    nearest = {found[0], found[1], found[2]};
    return true;
}

bool NavWorld::FindPath(const glm::vec3& from, const glm::vec3& to, std::vector<glm::vec3>& corners, bool& partial,
                        std::string& error) {
    corners.clear();
    partial = false;
    if (!EnsureBuilt(&error)) return false;
    dtNavMeshQuery& q = *detour->query;
    dtPolyRef startRef = 0, endRef = 0;
    float start[3], end[3];
    q.findNearestPoly(&from.x, searchBox, &detour->filter, &startRef, start);
    if (!startRef) {
        error = "the agent is not on walkable ground";
        return false;
    }
    q.findNearestPoly(&to.x, searchBox, &detour->filter, &endRef, end);
    std::vector<dtPolyRef> polys(maxPolys);
    int count = 0;
    if (!endRef) {
        partial = true;  // the destination is off the mesh: walk as near as the start's polygon allows
        polys[0] = startRef;
        count = 1;
        q.closestPointOnPoly(startRef, &to.x, end, nullptr);
    } else {
        const dtStatus status =
            q.findPath(startRef, endRef, start, end, &detour->filter, polys.data(), &count, maxPolys);
        if (dtStatusFailed(status) || count == 0) {
            error = "no path";
            return false;
        }
        if (polys[static_cast<size_t>(count - 1)] != endRef) {
            partial = true;
            q.closestPointOnPoly(polys[static_cast<size_t>(count - 1)], end, end, nullptr);
        }
    }
    std::vector<float> straight(3 * maxPolys);
    int points = 0;
    q.findStraightPath(start, end, polys.data(), count, straight.data(), nullptr, nullptr, &points, maxPolys);
    for (int i = 0; i < points; ++i) corners.emplace_back(straight[3 * i], straight[3 * i + 1], straight[3 * i + 2]);
    if (corners.empty()) corners.emplace_back(start[0], start[1], start[2]);
    return true;
}
