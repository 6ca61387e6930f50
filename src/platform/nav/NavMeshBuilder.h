#pragma once
#include "NavGeometry.h"
#include "NavSettings.h"

#include <string>

// Builds the tiles of a Detour navigation mesh with Recast: voxelise, keep the floor
// an agent fits on (clear overhead, away from obstacles by its radius), cut it into
// convex polygons. Tiles are squares of a grid whose corner is the world origin;
// tile (tx, tz) covers x from tx * side to (tx + 1) * side, z likewise.
class NavMeshBuilder {
public:
    // One built tile in Detour's form. Owns its data until handed to a mesh.
    struct Tile {
        unsigned char* data = nullptr;
        int size = 0;
        int polygons = 0;
        Tile() = default;
        Tile(Tile&& other) noexcept;
        Tile& operator=(Tile&& other) noexcept;
        ~Tile();
        // Gives the data up (to a mesh that frees it).
        unsigned char* Release();
    };

    static constexpr int tileCells = 48;  // voxels along a tile's side

    // Metres along a tile's side.
    static float TileSide(const NavSettings& settings);
    // How far past its sides a tile takes geometry in (its neighbours' obstacles
    // reach into it by an agent's radius), in metres.
    static float TileBorder(const NavSettings& settings);
    // Empty when the settings can build a mesh, else what is wrong with them.
    static std::string CheckSettings(const NavSettings& settings);
    // Builds tile (tx, tz) from `geometry` (which may reach beyond it). False when the
    // tile has no floor an agent fits on.
    static bool BuildTile(const NavGeometry& geometry, const NavSettings& settings, int tx, int tz, Tile& tile);
};
