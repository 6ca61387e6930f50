/*
 * Turns triangles into one Detour tile: TileConfig lays out the voxel grid, BuildPolygons runs the
 * Recast steps over it, and TileData packs the polygons for Detour. The intermediate results live
 * in a RecastParts for the length of one BuildTile call; what comes out is a Tile that owns its
 * bytes until Release. The grid is wider than the tile by a border, so that neighbouring tiles see
 * the same obstacles along their shared edge.
 */
#include "NavMeshBuilder.h"

#include <recastnavigation/DetourAlloc.h>
#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/Recast.h>

#include <cmath>
#include <utility>
#include <vector>

namespace {
constexpr unsigned short walkFlag = 1;

// Recast's intermediate results. The destructor frees them whichever step the build stops at.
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

// Rounded up, so that agents never come closer than their radius: 0.5 m at 0.2 m cells is 2.5,
// hence 3 cells.
int RadiusCells(const NavSettings& s) { return static_cast<int>(std::ceil(s.agentRadius / s.cellSize)); }

// The tile's voxel grid: its square widened by the border, from below the lowest
// geometry to an agent's height above the highest.
rcConfig TileConfig(const NavGeometry& geometry, const NavSettings& s, int tx, int tz) {
    rcConfig cfg{};
    cfg.cs = s.cellSize;
    cfg.ch = s.cellHeight;
    cfg.walkableSlopeAngle = s.agentMaxSlope;
    // Height rounds up and climb rounds down, both to the cautious side: at 0.1 m voxels a height
    // of 1.85 m takes 19 and a climb of 0.45 m only 4.
    cfg.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / cfg.ch));
    cfg.walkableClimb = static_cast<int>(std::floor(s.agentMaxClimb / cfg.ch));
    cfg.walkableRadius = RadiusCells(s);
    cfg.maxEdgeLen = static_cast<int>(12.0f / cfg.cs);
    cfg.maxSimplificationError = 1.3f;
    cfg.minRegionArea = 8 * 8;
    cfg.mergeRegionArea = 20 * 20;
    cfg.maxVertsPerPoly = DT_VERTS_PER_POLYGON;
    cfg.detailSampleDist = cfg.cs * 6.0f;
    cfg.detailSampleMaxError = cfg.ch;
    cfg.tileSize = NavMeshBuilder::tileCells;
    // Erosion eats walkableRadius cells in from the edge of the grid, so the border must be wider
    // than that to keep the tile's own square intact. With the default settings it is 2 + 3 = 5
    // cells, and the grid is 48 + 2 * 5 = 58 cells wide.
    cfg.borderSize = cfg.walkableRadius + 3;
    cfg.width = cfg.height = cfg.tileSize + 2 * cfg.borderSize;

    float low[3], high[3];
    geometry.Bounds(low, high);
    const float side = NavMeshBuilder::TileSide(s), border = NavMeshBuilder::TileBorder(s);
    // With the default settings a side is 9.6 m and the border 1 m, so tile 0 voxelises from -1 to
    // 10.6 m.
    cfg.bmin[0] = static_cast<float>(tx) * side - border;
    cfg.bmin[2] = static_cast<float>(tz) * side - border;
    cfg.bmax[0] = static_cast<float>(tx + 1) * side + border;
    cfg.bmax[2] = static_cast<float>(tz + 1) * side + border;
    // On whole voxels, so that neighbouring tiles agree on the heights of their edges.
    cfg.bmin[1] = std::floor((low[1] - 1.0f) / cfg.ch) * cfg.ch;
    cfg.bmax[1] = high[1] + s.agentHeight;
    return cfg;
}

// Recast's area of each triangle: floor where walkable and flat enough, else solid.
std::vector<unsigned char> TriangleAreas(rcContext& ctx, const NavGeometry& g, const rcConfig& cfg) {
    // Recast writes only the triangles flat enough to walk on and leaves the others as they are,
    // so all must start as RC_NULL_AREA.
    std::vector<unsigned char> areas(static_cast<size_t>(g.TriangleCount()), RC_NULL_AREA);
    rcMarkWalkableTriangles(&ctx, cfg.walkableSlopeAngle, g.vertices.data(), g.VertexCount(), g.triangles.data(),
                            g.TriangleCount(), areas.data());
    // Obstacles stay RC_NULL_AREA: rasterised as solid, never floor.
    for (size_t t = 0; t < areas.size(); ++t) {
        // Must come after the slope test, which would pass the flat top of an obstacle.
        if (!g.walkable[t]) areas[t] = RC_NULL_AREA;
    }
    return areas;
}

// Voxelises the triangles over one tile and cuts its floor into polygons. False when
// the tile has no floor an agent fits on.
bool BuildPolygons(rcContext& ctx, const NavGeometry& g, const rcConfig& cfg, RecastParts& r) {
    const std::vector<unsigned char> areas = TriangleAreas(ctx, g, cfg);
    if (!rcCreateHeightfield(&ctx, *r.solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch) ||
        !rcRasterizeTriangles(&ctx, g.vertices.data(), g.VertexCount(), g.triangles.data(), areas.data(),
                              g.TriangleCount(), *r.solid, cfg.walkableClimb)) {
        return false;
    }
    // This filter makes low steps walkable again and would undo the ledge filter's work, so it
    // runs first.
    rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *r.solid);
    rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *r.solid);
    rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *r.solid);
    // Each step reads the one before, and the chain stops at the first failure. Erosion comes
    // before the regions so that their outlines already keep the agent's radius. Monotone regions
    // need no distance field. Recast counts an empty mesh as success, hence the polygon test at
    // the end.
    return rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *r.solid, *r.compact) &&
           rcErodeWalkableArea(&ctx, cfg.walkableRadius, *r.compact) &&
           rcBuildRegionsMonotone(&ctx, *r.compact, cfg.borderSize, cfg.minRegionArea, cfg.mergeRegionArea) &&
           rcBuildContours(&ctx, *r.compact, cfg.maxSimplificationError, cfg.maxEdgeLen, *r.contours) &&
           rcBuildPolyMesh(&ctx, *r.contours, cfg.maxVertsPerPoly, *r.polys) &&
           rcBuildPolyMeshDetail(&ctx, *r.polys, *r.compact, cfg.detailSampleDist, cfg.detailSampleMaxError,
                                 *r.detail) &&
           r.polys->npolys > 0;
}

// The Detour data of one built tile.
bool TileData(const rcConfig& cfg, const NavSettings& s, int tx, int tz, RecastParts& r, NavMeshBuilder::Tile& tile) {
    // Detour's default filter passes only polygons with a flag set, so one left at 0 can never be
    // walked on.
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
    // These three are in metres, while their namesakes in cfg count voxels.
    params.walkableHeight = s.agentHeight;
    params.walkableRadius = s.agentRadius;
    params.walkableClimb = s.agentMaxClimb;
    params.tileX = tx;
    // Detour calls the second axis of the tile grid y; here it is the world's z.
    params.tileY = tz;
    // Recast has already taken the border off these bounds, so they are the tile's own square and
    // not cfg's wider one.
    rcVcopy(params.bmin, r.polys->bmin);
    rcVcopy(params.bmax, r.polys->bmax);
    params.cs = cfg.cs;
    params.ch = cfg.ch;
    params.buildBvTree = true;
    tile.polygons = r.polys->npolys;
    return dtCreateNavMeshData(&params, &tile.data, &tile.size);
}

bool Within(float value, float low, float high) { return value >= low && value <= high; }  // false for NaN
}  // namespace

NavMeshBuilder::Tile::Tile(Tile&& other) noexcept
    : data(std::exchange(other.data, nullptr)), size(other.size), polygons(other.polygons) {}

// Swapping hands the old data to `other`, whose destructor frees it. Assigning a fresh Tile()
// therefore releases the old bytes at once.
NavMeshBuilder::Tile& NavMeshBuilder::Tile::operator=(Tile&& other) noexcept {
    std::swap(data, other.data);
    size = other.size;
    polygons = other.polygons;
    return *this;
}

NavMeshBuilder::Tile::~Tile() { dtFree(data); }

// After this the destructor has nothing to free; the caller must pass the bytes on or call dtFree.
unsigned char* NavMeshBuilder::Tile::Release() { return std::exchange(data, nullptr); }

float NavMeshBuilder::TileSide(const NavSettings& s) { return static_cast<float>(tileCells) * s.cellSize; }

// Must stay equal to borderSize in TileConfig: NavTiles picks boxes by this distance, and a
// smaller one would miss obstacles inside the voxel grid.
float NavMeshBuilder::TileBorder(const NavSettings& s) { return static_cast<float>(RadiusCells(s) + 3) * s.cellSize; }

// Checks run in order, because later limits use cellHeight, cellSize and agentHeight, which by
// then are known to be in range. The cap of 50 cells on the radius also bounds the border, at 53
// cells. NaN fails every check.
std::string NavMeshBuilder::CheckSettings(const NavSettings& s) {
    if (!Within(s.cellSize, 0.05f, 5.0f)) return "cellSize must be 0.05 to 5 m";
    if (!Within(s.cellHeight, 0.02f, 5.0f)) return "cellHeight must be 0.02 to 5 m";
    if (!Within(s.agentHeight, s.cellHeight, 20.0f)) return "agentHeight must be cellHeight to 20 m";
    if (!Within(s.agentRadius, 0.0f, 50.0f * s.cellSize)) return "agentRadius must be 0 to 50 cells";
    if (!Within(s.agentMaxClimb, 0.0f, s.agentHeight)) return "agentMaxClimb must be 0 to agentHeight";
    if (!Within(s.agentMaxSlope, 0.0f, 90.0f)) return "agentMaxSlope must be 0 to 90 degrees";
    return {};
}

bool NavMeshBuilder::BuildTile(const NavGeometry& geometry, const NavSettings& settings, int tx, int tz, Tile& tile) {
    // Emptied first, so a failed build cannot leave an earlier tile's data behind; a caller may
    // test `data` to see whether there is floor.
    tile = Tile();
    if (geometry.Empty()) return false;
    const rcConfig cfg = TileConfig(geometry, settings, tx, tz);
    // False turns off Recast's logging and timers.
    rcContext ctx(false);
    RecastParts parts;
    return BuildPolygons(ctx, geometry, cfg, parts) && TileData(cfg, settings, tx, tz, parts, tile);
}
