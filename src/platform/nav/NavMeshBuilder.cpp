#include "NavMeshBuilder.h"

#include <recastnavigation/DetourAlloc.h>
#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/Recast.h>

#include <cmath>
#include <vector>

namespace {
constexpr unsigned short walkFlag = 1;
constexpr int tileCells = 128;  // cells along a tile's side
constexpr unsigned refBits = 22;  // tile and polygon bits of a 32-bit polygon reference (10 are salt)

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

// The settings every tile shares; bounds are the whole scene's.
rcConfig BaseConfig(const NavGeometry& geometry, const NavSettings& s) {
    rcConfig cfg{};
    geometry.Bounds(cfg.bmin, cfg.bmax);
    cfg.bmin[1] -= 1.0f;
    cfg.bmax[1] += s.agentHeight;
    cfg.cs = s.cellSize;
    cfg.ch = s.cellHeight;
    cfg.walkableSlopeAngle = s.agentMaxSlope;
    cfg.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / cfg.ch));
    cfg.walkableClimb = static_cast<int>(std::floor(s.agentMaxClimb / cfg.ch));
    cfg.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / cfg.cs));
    cfg.maxEdgeLen = static_cast<int>(12.0f / cfg.cs);
    cfg.maxSimplificationError = 1.3f;
    cfg.minRegionArea = 8 * 8;
    cfg.mergeRegionArea = 20 * 20;
    cfg.maxVertsPerPoly = DT_VERTS_PER_POLYGON;
    cfg.detailSampleDist = cfg.cs * 6.0f;
    cfg.detailSampleMaxError = cfg.ch;
    cfg.tileSize = tileCells;
    cfg.borderSize = cfg.walkableRadius + 3;  // neighbours' obstacles reach into the tile
    cfg.width = cfg.height = tileCells + 2 * cfg.borderSize;
    return cfg;
}

// The tile's bounds, widened by its border.
void TileBounds(const rcConfig& base, int tx, int tz, float* bmin, float* bmax) {
    const float side = base.tileSize * base.cs, border = base.borderSize * base.cs;
    bmin[0] = base.bmin[0] + tx * side - border;
    bmin[1] = base.bmin[1];
    bmin[2] = base.bmin[2] + tz * side - border;
    bmax[0] = base.bmin[0] + (tx + 1) * side + border;
    bmax[1] = base.bmax[1];
    bmax[2] = base.bmin[2] + (tz + 1) * side + border;
}

bool HasGround(const NavGeometry& g, const float* bmin, const float* bmax) {
    for (const auto& a : g.grounds) {
        if (a.min.x <= bmax[0] && a.max.x >= bmin[0] && a.min.z <= bmax[2] && a.max.z >= bmin[2]) return true;
    }
    return false;
}

// Voxelises the triangles over one tile and cuts its floor into polygons. False when
// the tile has no floor an agent fits on.
bool BuildPolygons(rcContext& ctx, const NavGeometry& g, const rcConfig& cfg, const std::vector<unsigned char>& areas,
                   RecastParts& r) {
    if (!rcCreateHeightfield(&ctx, *r.solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch) ||
        !rcRasterizeTriangles(&ctx, g.vertices.data(), g.VertexCount(), g.triangles.data(), areas.data(),
                              g.TriangleCount(), *r.solid, cfg.walkableClimb)) {
        return false;
    }
    rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *r.solid);
    rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *r.solid);
    rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *r.solid);
    return rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *r.solid, *r.compact) &&
           rcErodeWalkableArea(&ctx, cfg.walkableRadius, *r.compact) &&
           rcBuildRegionsMonotone(&ctx, *r.compact, cfg.borderSize, cfg.minRegionArea, cfg.mergeRegionArea) &&
           rcBuildContours(&ctx, *r.compact, cfg.maxSimplificationError, cfg.maxEdgeLen, *r.contours) &&
           rcBuildPolyMesh(&ctx, *r.contours, cfg.maxVertsPerPoly, *r.polys) &&
           rcBuildPolyMeshDetail(&ctx, *r.polys, *r.compact, cfg.detailSampleDist, cfg.detailSampleMaxError,
                                 *r.detail) &&
           r.polys->npolys > 0;
}

// The Detour data of one built tile, or empty.
bool TileData(const rcConfig& cfg, const NavSettings& s, int tx, int tz, RecastParts& r, unsigned char*& data,
              int& size) {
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
    params.tileX = tx;
    params.tileY = tz;
    rcVcopy(params.bmin, r.polys->bmin);
    rcVcopy(params.bmax, r.polys->bmax);
    params.cs = cfg.cs;
    params.ch = cfg.ch;
    params.buildBvTree = true;
    return dtCreateNavMeshData(&params, &data, &size);
}

unsigned BitsFor(int count) {
    unsigned bits = 0;
    while ((1 << bits) < count) ++bits;
    return bits;
}


// An empty mesh with room for every tile of the scene; null when it cannot index them.
dtNavMesh* EmptyMesh(const rcConfig& base, int tilesX, int tilesZ, std::string& error) {
    const unsigned tileBits = BitsFor(tilesX * tilesZ);
    if (tileBits > refBits - 8) {
        error = "the walkable ground spans too many tiles";
        return nullptr;
    }
    dtNavMeshParams params{};
    rcVcopy(params.orig, base.bmin);
    params.tileWidth = params.tileHeight = base.tileSize * base.cs;
    params.maxTiles = 1 << tileBits;
    params.maxPolys = 1 << (refBits - tileBits);
    dtNavMesh* mesh = dtAllocNavMesh();
    if (!mesh || dtStatusFailed(mesh->init(&params))) {
        dtFreeNavMesh(mesh);
        error = "cannot set up the navigation mesh";
        return nullptr;
    }
    return mesh;
}

// Recast's area of each triangle: floor where walkable and flat enough, else solid.
std::vector<unsigned char> TriangleAreas(rcContext& ctx, const NavGeometry& g, const rcConfig& base) {
    std::vector<unsigned char> areas(static_cast<size_t>(g.TriangleCount()), RC_NULL_AREA);
    rcMarkWalkableTriangles(&ctx, base.walkableSlopeAngle, g.vertices.data(), g.VertexCount(), g.triangles.data(),
                            g.TriangleCount(), areas.data());
    // Obstacles stay RC_NULL_AREA: rasterised as solid, never floor.
    for (size_t t = 0; t < areas.size(); ++t) {
        if (!g.walkable[t]) areas[t] = RC_NULL_AREA;
    }
    return areas;
}

// Builds tile (tx, tz) into `mesh`; false when it has no floor.
bool AddTile(rcContext& ctx, const NavGeometry& g, const rcConfig& base, const NavSettings& settings,
             const std::vector<unsigned char>& areas, int tx, int tz, dtNavMesh& mesh) {
    rcConfig cfg = base;
    TileBounds(base, tx, tz, cfg.bmin, cfg.bmax);
    if (!HasGround(g, cfg.bmin, cfg.bmax)) return false;
    RecastParts parts;
    unsigned char* data = nullptr;
    int size = 0;
    if (!BuildPolygons(ctx, g, cfg, areas, parts) || !TileData(cfg, settings, tx, tz, parts, data, size)) return false;
    if (dtStatusFailed(mesh.addTile(data, size, DT_TILE_FREE_DATA, 0, nullptr))) {
        dtFree(data);
        return false;
    }
    return true;
}
}  // namespace

dtNavMesh* NavMeshBuilder::Build(const NavGeometry& geometry, const NavSettings& settings, std::string& error) {
    if (geometry.grounds.empty()) {
        error = "no NavSurface in the scene";
        return nullptr;
    }
    const rcConfig base = BaseConfig(geometry, settings);
    const float side = base.tileSize * base.cs;
    const int tilesX = static_cast<int>(std::ceil((base.bmax[0] - base.bmin[0]) / side));
    const int tilesZ = static_cast<int>(std::ceil((base.bmax[2] - base.bmin[2]) / side));
    dtNavMesh* mesh = EmptyMesh(base, tilesX, tilesZ, error);
    if (!mesh) return nullptr;
    rcContext ctx(false);
    const std::vector<unsigned char> areas = TriangleAreas(ctx, geometry, base);
    int tiles = 0;
    for (int tz = 0; tz < tilesZ; ++tz) {
        for (int tx = 0; tx < tilesX; ++tx) tiles += AddTile(ctx, geometry, base, settings, areas, tx, tz, *mesh);
    }
    if (tiles == 0) {
        dtFreeNavMesh(mesh);
        error = "no walkable floor wide enough for an agent";
        return nullptr;
    }
    return mesh;
}
