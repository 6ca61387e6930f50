#pragma once
#include "NavGeometry.h"
#include "NavSettings.h"

#include <string>

class dtNavMesh;

// Builds a Detour navigation mesh from triangles with Recast: voxelise, keep the
// floor an agent fits on (clear overhead, away from obstacles by its radius), cut it
// into convex polygons. The scene is cut into square tiles and only tiles under
// walkable ground are built, so far-apart patches of ground cost only themselves.
class NavMeshBuilder {
public:
    // A new mesh (free it with dtFreeNavMesh), or null with `error` set (nothing
    // walkable, or more ground than the mesh can index).
    static dtNavMesh* Build(const NavGeometry& geometry, const NavSettings& settings, std::string& error);
};
