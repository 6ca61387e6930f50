/*
 * Keeps the boxes of all surfaces and the tiled mesh built from them. Put and Erase only record
 * boxes and mark the tiles they touch as dirty; the building waits for Update, which remakes
 * either those tiles or, after RebuildAll or without a mesh, everything. A box dirties the tiles
 * at its old place and its new one. The records are a dense array, and `index` maps each owner to
 * its slot.
 */
#include "NavTiles.h"

#include "NavGeometry.h"
#include "NavMeshBuilder.h"

#include <recastnavigation/DetourNavMesh.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <utility>

namespace {
// Detour's 32-bit polygon references: these bits index tiles and polygons, the rest are salt.
constexpr int refBits = 22;

// The cast to unsigned keeps a negative z from spilling its sign into x: (1, -1) packs as 1 in the
// upper half and 0xffffffff in the lower, and KeyZ turns that back into -1.
int64_t Key(int64_t x, int64_t z) { return (x << 32) | static_cast<uint32_t>(z); }
int KeyX(int64_t key) { return static_cast<int>(key >> 32); }
int KeyZ(int64_t key) { return static_cast<int>(static_cast<int32_t>(key & 0xffffffff)); }

// Bits that index `count` things (at least one).
int BitsFor(size_t count) { return count <= 1 ? 0 : static_cast<int>(std::bit_width(count - 1)); }

bool WithinReach(const glm::vec3& p) {
    return std::abs(p.x) <= NavTiles::reach && std::abs(p.y) <= NavTiles::reach && std::abs(p.z) <= NavTiles::reach;
}

void SortUnique(std::vector<int64_t>& keys) {
    std::sort(keys.begin(), keys.end());
    keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
}
}  // namespace

NavTiles::~NavTiles() { FreeMesh(); }

NavTiles::TileRange NavTiles::RangeOf(const NavBox& box) const {
    // Widened by the border, since a box also shapes tiles it only comes near. With the default
    // settings a box from 0 to 40 m reaches from floor(-1 / 9.6) = -1 to floor(41 / 9.6) = 4, six
    // tiles.
    const double side = NavMeshBuilder::TileSide(settings), border = NavMeshBuilder::TileBorder(settings);
    auto tile = [&](double at) { return static_cast<int64_t>(std::floor(at / side)); };
    return {tile(box.min.x - border), tile(box.min.z - border), tile(box.max.x + border), tile(box.max.z + border)};
}

void NavTiles::Mark(const NavBox& box, std::vector<int64_t>& keys) const {
    const TileRange r = RangeOf(box);
    for (int64_t z = r.z0; z <= r.z1; ++z) {
        for (int64_t x = r.x0; x <= r.x1; ++x) keys.push_back(Key(x, z));
    }
}

std::string NavTiles::Put(const void* owner, const NavBox& box) {
    auto [at, added] = index.try_emplace(owner, records.size());
    if (added) records.push_back({owner, box, false});
    Record& record = records[at->second];
    // Marks the old place before the box is overwritten, or the mesh would keep the floor or hole
    // it left there. A pending full rebuild covers it anyway.
    if (record.used && !rebuildAll) Mark(record.box, dirty);
    record.box = box;
    // A refused box stays on record, where Find still returns it, but takes no part in the mesh.
    record.used = false;
    // Must come before RangeOf, as converting a non-finite number to an integer is undefined.
    if (!box.Finite()) return "its box has a corner that is not a finite point";
    if (!WithinReach(box.min) || !WithinReach(box.max)) {
        return "its box reaches past the navigation mesh, which ends 100 km from the world's origin";
    }
    const TileRange r = RangeOf(box);
    // Needs the 64-bit range: at 0.05 m cells a tile is 2.4 m, and a box 200 km each way would
    // span about 6.9 billion tiles.
    if ((r.x1 - r.x0 + 1) * (r.z1 - r.z0 + 1) > maxTilesPerBox) {
        return "its box spans more than " + std::to_string(maxTilesPerBox) + " tiles of the navigation mesh";
    }
    record.used = true;
    if (!rebuildAll) Mark(box, dirty);
    return {};
}

void NavTiles::Erase(const void* owner) {
    const auto at = index.find(owner);
    if (at == index.end()) return;
    const size_t i = at->second;
    if (records[i].used && !rebuildAll) Mark(records[i].box, dirty);
    index.erase(at);
    // The last record fills the gap and its index entry follows: erasing slot 1 of 4 moves slot 3
    // there. Pointers from Find do not survive this.
    if (i + 1 != records.size()) {
        records[i] = std::move(records.back());
        index[records[i].owner] = i;
    }
    records.pop_back();
}

const NavBox* NavTiles::Find(const void* owner) const {
    const auto at = index.find(owner);
    return at == index.end() ? nullptr : &records[at->second].box;
}

void NavTiles::RebuildAll(const NavSettings& newSettings) {
    settings = newSettings;
    rebuildAll = true;
    // The keys were counted in tiles of the old size and may name other places now.
    dirty.clear();
}

bool NavTiles::Update(std::string& error) {
    error.clear();
    // A full build that failed leaves no mesh, so the next Update tries again from the start.
    if (rebuildAll || !mesh) return BuildAll(error);
    // NoFloorReason is never empty, so without tiles this sets the error and returns false.
    if (dirty.empty()) return tileCount > 0 || (error = NoFloorReason()).empty();
    return BuildChanged(error);
}

// The geometry that reaches into tile `key`, and whether any of it is floor.
bool NavTiles::Gather(int64_t key, NavGeometry& geometry) const {
    const float side = NavMeshBuilder::TileSide(settings), border = NavMeshBuilder::TileBorder(settings);
    // The same widened square that the tile's voxel grid covers.
    const float x0 = static_cast<float>(KeyX(key)) * side - border, x1 = x0 + side + 2 * border;
    const float z0 = static_cast<float>(KeyZ(key)) * side - border, z1 = z0 + side + 2 * border;
    bool floor = false;
    for (const Record& r : records) {
        // Boxes that just touch the square are kept, and height plays no part.
        if (!r.used || r.box.min.x > x1 || r.box.max.x < x0 || r.box.min.z > z1 || r.box.max.z < z0) continue;
        geometry.AddBox(r.box);
        floor = floor || r.box.walkable;
    }
    return floor;
}

bool NavTiles::BuildTile(int64_t key, NavMeshBuilder::Tile& tile) {
    NavGeometry geometry;
    // Obstacles alone make no floor, so such a tile is not voxelised at all.
    if (!Gather(key, geometry)) return false;
    ++tilesBuilt;
    return NavMeshBuilder::BuildTile(geometry, settings, KeyX(key), KeyZ(key), tile);
}

bool NavTiles::BuildAll(std::string& error) {
    FreeMesh();
    rebuildAll = false;
    dirty.clear();
    std::vector<int64_t> keys;
    for (const Record& r : records) {
        // Only ground can give a tile floor; obstacles are picked up by Gather where they reach
        // into one.
        if (r.used && r.box.walkable) Mark(r.box, keys);
    }
    SortUnique(keys);
    // All tiles are built before the mesh exists, because MakeMesh shares out its bits by their
    // number and by the largest polygon count.
    std::vector<std::pair<int64_t, NavMeshBuilder::Tile>> built;
    int mostPolygons = 0;
    for (int64_t key : keys) {
        NavMeshBuilder::Tile tile;
        if (!BuildTile(key, tile)) continue;
        mostPolygons = std::max(mostPolygons, tile.polygons);
        built.emplace_back(key, std::move(tile));
    }
    if (built.empty()) return (error = NoFloorReason(), false);
    if (!MakeMesh(built.size(), mostPolygons, error)) return false;
    for (auto& [key, tile] : built) {
        unsigned char* data = tile.Release();
        // With DT_TILE_FREE_DATA the mesh owns the bytes once it accepts them; if it refuses, they
        // are still ours to free.
        if (dtStatusFailed(mesh->addTile(data, tile.size, DT_TILE_FREE_DATA, 0, nullptr))) {
            dtFree(data);
            continue;
        }
        ++tileCount;
    }
    return true;
}

bool NavTiles::BuildChanged(std::string& error) {
    SortUnique(dirty);
    std::vector<std::pair<int64_t, NavMeshBuilder::Tile>> rebuilt;
    // Works out the new total without touching the mesh, so the old one stays whole until it is
    // clear that the changes fit.
    int count = tileCount;
    for (int64_t key : dirty) {
        NavMeshBuilder::Tile tile;
        // The result is not needed: a tile without data means that this place has no floor now and
        // loses its old tile.
        BuildTile(key, tile);
        // More polygons than a tile may index, or more tiles than the mesh has room
        // for: the mesh is made again, with its bits shared out to fit.
        if (tile.polygons > polygonsPerTile) return BuildAll(error);
        // A replaced tile adds 1 and takes 1 away; only new or vanished floor changes the count.
        count += (tile.data ? 1 : 0) - (mesh->getTileAt(KeyX(key), KeyZ(key), 0) ? 1 : 0);
        rebuilt.emplace_back(key, std::move(tile));
    }
    if (count > maxTiles) return BuildAll(error);
    dirty.clear();
    for (auto& [key, tile] : rebuilt) {
        // The old tile goes first, since Detour refuses to add one to an occupied place. Removing
        // it also makes references to its polygons invalid.
        if (const dtTileRef old = mesh->getTileRefAt(KeyX(key), KeyZ(key), 0)) {
            mesh->removeTile(old, nullptr, nullptr);
            --tileCount;
        }
        if (!tile.data) continue;
        unsigned char* data = tile.Release();
        if (dtStatusFailed(mesh->addTile(data, tile.size, DT_TILE_FREE_DATA, 0, nullptr))) {
            dtFree(data);
            continue;
        }
        ++tileCount;
    }
    return tileCount > 0 || (error = NoFloorReason()).empty();
}

bool NavTiles::MakeMesh(size_t tiles, int mostPolygons, std::string& error) {
    // For example, 100 tiles need 7 bits and 60 polygons 6, which leaves 9 of the 22 spare. Tiles
    // take 2 of those: room for 512 tiles of 8192 polygons each.
    const int tileBits = BitsFor(tiles), polygonBits = BitsFor(static_cast<size_t>(mostPolygons));
    const int spare = refBits - tileBits - polygonBits;
    if (spare < 0) {
        error = "the walkable ground spans more tiles than the navigation mesh can index";
        return false;
    }
    // Room for four times the tiles when the bits allow: ground added later rarely
    // forces a whole rebuild. The polygons get the rest.
    const int meshTileBits = tileBits + std::min(2, spare);
    dtNavMeshParams params{};
    params.tileWidth = params.tileHeight = NavMeshBuilder::TileSide(settings);
    params.maxTiles = 1 << meshTileBits;
    params.maxPolys = 1 << (refBits - meshTileBits);
    mesh = dtAllocNavMesh();
    if (!mesh || dtStatusFailed(mesh->init(&params))) {
        FreeMesh();
        error = "cannot set up the navigation mesh";
        return false;
    }
    maxTiles = params.maxTiles;
    polygonsPerTile = params.maxPolys;
    // Tells holders of polygon references that these belong to an earlier mesh. Replacing single
    // tiles leaves it unchanged.
    ++generation;
    return true;
}

void NavTiles::FreeMesh() {
    dtFreeNavMesh(mesh);
    mesh = nullptr;
    // The counts describe the mesh just freed; a stale tileCount would make Update report floor
    // that is gone.
    tileCount = maxTiles = polygonsPerTile = 0;
}

std::string NavTiles::NoFloorReason() const {
    // Refused boxes do not count as ground here.
    const bool ground =
        std::any_of(records.begin(), records.end(), [](const Record& r) { return r.used && r.box.walkable; });
    return ground ? "no walkable floor wide enough for an agent" : "no NavSurface in the scene";
}
