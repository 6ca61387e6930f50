#pragma once
#include "NavGeometry.h"
#include "NavSettings.h"

#include <string>

class dtNavMesh;

// Builds a Detour navigation mesh from triangles with Recast: voxelise, keep the
// floor an agent fits on (clear overhead, away from obstacles by its radius), cut it
// into convex polygons. One tile covers the whole scene.
class NavMeshBuilder {
public:
    // A new mesh (free it with dtFreeNavMesh), or null with `error` set (nothing
    // walkable, or the scene too big for one tile).
    static dtNavMesh* Build(const NavGeometry& geometry, const NavSettings& settings, std::string& error);
};
