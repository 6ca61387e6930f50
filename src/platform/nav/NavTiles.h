#pragma once
#include "NavBox.h"
#include "NavMeshBuilder.h"
#include "NavSettings.h"

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

class dtNavMesh;

// The navigation mesh as a grid of tiles, kept in step with the surfaces' boxes: a
// new, changed or removed box marks the tiles under its old and its new place, and
// `Update` rebuilds only those. The whole mesh is built afresh at first, after
// `RebuildAll`, and when the tiles outgrow what the mesh was made to index.
class NavTiles {
public:
    // Boxes must lie within this many metres of the world's origin on every axis.
    static constexpr float reach = 100000.0f;
    // The most tiles one box may reach into.
    static constexpr int64_t maxTilesPerBox = 1 << 16;

    NavTiles() = default;
    ~NavTiles();
    NavTiles(const NavTiles&) = delete;
    NavTiles& operator=(const NavTiles&) = delete;

    // Records `owner`'s box, new or changed. Empty, or why the box is left out of the
    // mesh (it stays recorded, so an unchanged box is not refused twice).
    std::string Put(const void* owner, const NavBox& box);
    void Erase(const void* owner);
    // The box recorded for `owner`, or null.
    const NavBox* Find(const void* owner) const;

    // Builds every tile afresh, cut with `settings`, at the next `Update`.
    void RebuildAll(const NavSettings& newSettings);
    const NavSettings& Settings() const { return settings; }
    bool Pending() const { return rebuildAll || !dirty.empty(); }
    // Rebuilds what changed. False with `error` when the mesh has no floor.
    bool Update(std::string& error);

    // The mesh; null until a build found floor. Replaced only by whole builds.
    dtNavMesh* Mesh() const { return mesh; }
    // Counts the meshes made: polygon references into an earlier one mean nothing now.
    int Generation() const { return generation; }
    int TileCount() const { return tileCount; }
    // Counts the tiles built (afresh or again) so far.
    long TilesBuilt() const { return tilesBuilt; }

private:
    struct Record {
        const void* owner;
        NavBox box;
        bool used = false;  // within the limits, so part of the mesh
    };
    struct TileRange {
        int64_t x0, z0, x1, z1;
    };
    TileRange RangeOf(const NavBox& box) const;
    void Mark(const NavBox& box, std::vector<int64_t>& keys) const;
    bool Gather(int64_t key, NavGeometry& geometry) const;
    bool BuildTile(int64_t key, NavMeshBuilder::Tile& tile);
    bool BuildAll(std::string& error);
    bool BuildChanged(std::string& error);
    bool MakeMesh(size_t tiles, int maxPolygons, std::string& error);
    void FreeMesh();
    std::string NoFloorReason() const;

    NavSettings settings;
    // In the order they came, so that a build does not depend on where objects live in memory.
    std::vector<Record> records;
    std::unordered_map<const void*, size_t> index;  // owner -> records[i]
    std::vector<int64_t> dirty;                     // tile keys, in any order, repeats allowed
    bool rebuildAll = true;
    dtNavMesh* mesh = nullptr;
    int polygonsPerTile = 0;  // the most one tile may hold in this mesh
    int maxTiles = 0;
    int tileCount = 0;
    int generation = 0;
    long tilesBuilt = 0;
};
