#include "NavMeshBuilder.h"

#include <recastnavigation/DetourAlloc.h>
#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/Recast.h>

#include <cmath>
#include <memory>
#include <vector>

namespace {
constexpr unsigned short walkFlag = 1;

struct RecastParts {
    rcHeightfield* solid = rcAllocHeightfield();
    rcCompactHeightfield* compact = rcAllocCompactHeightfield();
    rcContourSet* contours = rcAllocContourSet();
    rcPolyMesh* polys = rcAllocPolyMesh();
    rcPolyMeshDetail* detail = rcAllocPolyMeshDetail();
    ~RecastParts() {
        rcFreeHeightField(solid);
        rcFreeCompactHeightfield(compact);
        rcFreeContourSet(contours);
        rcFreePolyMesh(polys);
        rcFreePolyMeshDetail(detail);
    }
};

rcConfig MakeConfig(const NavGeometry& geometry, const NavSettings& s) {
    rcConfig cfg{};
    geometry.Bounds(cfg.bmin, cfg.bmax);
    cfg.bmin[1] -= 1.0f;
    cfg.bmax[1] += s.agentHeight;
    cfg.cs = s.cellSize;
    const double cells = double(cfg.bmax[0] - cfg.bmin[0]) * double(cfg.bmax[2] - cfg.bmin[2]) / (cfg.cs * cfg.cs);
    if (cells > double(s.maxCells)) cfg.cs *= static_cast<float>(std::sqrt(cells / double(s.maxCells)));
    cfg.ch = s.cellHeight;
    cfg.walkableSlopeAngle = s.agentMaxSlope;
    cfg.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / cfg.ch));
    cfg.walkableClimb = static_cast<int>(std::floor(s.agentMaxClimb / cfg.ch));
    cfg.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / cfg.cs));
    cfg.maxEdgeLen = static_cast<int>(12.0f / cfg.cs);
    cfg.maxSimplificationError = 1.3f;
    cfg.minRegionArea = 8 * 8;
    cfg.mergeRegionArea = 20 * 20;
    cfg.maxVertsPerPoly = 6;
    cfg.detailSampleDist = cfg.cs * 6.0f;
    cfg.detailSampleMaxError = cfg.ch;
    rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);
    return cfg;
}

// Voxelises the triangles and cuts the floor into polygons; false at the failing stage.
bool BuildPolygons(rcContext& ctx, const NavGeometry& g, const rcConfig& cfg, RecastParts& r, std::string& error) {
    std::vector<unsigned char> areas(static_cast<size_t>(g.TriangleCount()), RC_NULL_AREA);
    rcMarkWalkableTriangles(&ctx, cfg.walkableSlopeAngle, g.vertices.data(), g.VertexCount(), g.triangles.data(),
                            g.TriangleCount(), areas.data());
    // Obstacles stay RC_NULL_AREA: rasterised as solid, never floor.
    for (size_t t = 0; t < areas.size(); ++t) {
        if (!g.walkable[t]) areas[t] = RC_NULL_AREA;
    }
    if (!rcCreateHeightfield(&ctx, *r.solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch) ||
        !rcRasterizeTriangles(&ctx, g.vertices.data(), g.VertexCount(), g.triangles.data(), areas.data(),
                              g.TriangleCount(), *r.solid, cfg.walkableClimb)) {
        error = "cannot voxelise the navigation surfaces";
        return false;
    }
    rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *r.solid);
    rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *r.solid);
    rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *r.solid);
    if (!rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *r.solid, *r.compact) ||
        !rcErodeWalkableArea(&ctx, cfg.walkableRadius, *r.compact) || !rcBuildDistanceField(&ctx, *r.compact) ||
        !rcBuildRegions(&ctx, *r.compact, 0, cfg.minRegionArea, cfg.mergeRegionArea) ||
        !rcBuildContours(&ctx, *r.compact, cfg.maxSimplificationError, cfg.maxEdgeLen, *r.contours) ||
        !rcBuildPolyMesh(&ctx, *r.contours, cfg.maxVertsPerPoly, *r.polys) ||
        !rcBuildPolyMeshDetail(&ctx, *r.polys, *r.compact, cfg.detailSampleDist, cfg.detailSampleMaxError,
                               *r.detail)) {
        error = "cannot build the navigation polygons";
        return false;
    }
    if (r.polys->npolys == 0) {
        error = "no walkable floor wide enough for an agent";
        return false;
    }
    return true;
}

dtNavMesh* MakeDetourMesh(const rcConfig& cfg, const NavSettings& s, RecastParts& r, std::string& error) {
    for (int i = 0; i < r.polys->npolys; ++i) r.polys->flags[i] = r.polys->areas[i] == RC_WALKABLE_AREA ? walkFlag : 0;
    dtNavMeshCreateParams params{};
    params.verts = r.polys->verts;
    params.vertCount = r.polys->nverts;
    params.polys = r.polys->polys;
    params.polyAreas = r.polys->areas;
    params.polyFlags = r.polys->flags;
    params.polyCount = r.polys->npolys;
    params.nvp = r.polys->nvp;
    params.detailMeshes = r.detail->meshes;
    params.detailVerts = r.detail->verts;
    params.detailVertsCount = r.detail->nverts;
    params.detailTris = r.detail->tris;
    params.detailTriCount = r.detail->ntris;
    params.walkableHeight = s.agentHeight;
    params.walkableRadius = s.agentRadius;
    params.walkableClimb = s.agentMaxClimb;
    rcVcopy(params.bmin, r.polys->bmin);
    rcVcopy(params.bmax, r.polys->bmax);
    params.cs = cfg.cs;
    params.ch = cfg.ch;
    params.buildBvTree = true;
    unsigned char* data = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&params, &data, &size)) {
        error = "the navigation mesh is too big for one tile";
        return nullptr;
    }
    dtNavMesh* mesh = dtAllocNavMesh();
    if (!mesh || dtStatusFailed(mesh->init(data, size, DT_TILE_FREE_DATA))) {
        dtFree(data);
        dtFreeNavMesh(mesh);
        error = "cannot set up the navigation mesh";
        return nullptr;
    }
    return mesh;
}
}  // namespace

dtNavMesh* NavMeshBuilder::Build(const NavGeometry& geometry, const NavSettings& settings, std::string& error) {
    if (geometry.Empty()) {
        error = "no NavSurface in the scene";
        return nullptr;
    }
    rcContext ctx(false);
    const rcConfig cfg = MakeConfig(geometry, settings);
    RecastParts parts;
    if (!BuildPolygons(ctx, geometry, cfg, parts, error)) return nullptr;
    return MakeDetourMesh(cfg, settings, parts, error);
}
