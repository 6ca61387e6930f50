#pragma once
#include "NavSettings.h"
#include "engine/Ref.h"

#include <glm/glm.hpp>

#include <memory>
#include <string>
#include <vector>

class Engine;
class NavQuery;
class NavSurface;
class NavTiles;

// The navigation mesh of the loaded scenes, an engine service (`NavWorld::Get(engine)`).
// Built with Recast from every enabled, active NavSurface, in square tiles: whole in
// the first frame of a scene, then tile by tile. The first query of each frame looks
// at every surface; one switched on or off, moved, turned or resized by more than a
// centimetre at a corner has the tiles under its old and its new place rebuilt (a
// few milliseconds each), the rest of the mesh stays as it is.
class NavWorld {
public:
    explicit NavWorld(Engine& engine);
    ~NavWorld();
    static NavWorld& Get(Engine& engine);

    // Changes take effect at the next query, with a whole rebuild.
    NavSettings settings;

    void Add(NavSurface& surface);
    void Remove(NavSurface& surface);
    // Surfaces may have changed since this frame's first query: look again at the next one.
    void MarkDirty() { rescan = true; }
    // Builds the whole mesh again at the next query.
    void RebuildAll();

    // The corners of the shortest walkable path from `from` to `to`, both first moved
    // to the nearest point of the mesh (so corners[0] is the start, on the mesh). When
    // `to` cannot be reached the path ends at the reachable point nearest to it and
    // `partial` is set. False with `error` when there is no mesh or `from` is off it.
    bool FindPath(const glm::vec3& from, const glm::vec3& to, std::vector<glm::vec3>& corners, bool& partial,
                  std::string& error);
    // The point of the mesh nearest to `point` (within 2 m across, 4 m up or down).
    bool NearestPoint(const glm::vec3& point, glm::vec3& nearest);

    // Brings the mesh up to date with the surfaces; false with `error` when nothing is walkable.
    bool EnsureBuilt(std::string* error = nullptr);
    // Counts the updates of the mesh (whole or some tiles): agents then check that
    // the way they walk is still there.
    int buildCount() const { return builds; }
    // Counts the path searches made (FindPath and agents planning).
    long pathSearches() const { return searches; }

private:
    friend class NavCorridor;
    // The search over the current mesh, for the agents' corridors; null without a mesh.
    NavQuery* Query();
    // Changes when the mesh is made afresh: polygons of an older mesh are gone.
    int MeshGeneration() const;
    void Scan(long frame);

    // A surface as the last scan saw it: unchanged, it costs the scan one comparison.
    struct Seen {
        Ref<NavSurface> surface;
        const NavSurface* key = nullptr;  // its record in the tiles, also once the surface is gone
        glm::mat4 toWorld{0.0f};
        glm::vec3 center{0.0f}, size{0.0f};
        bool walkable = false;
        bool scanned = false;
        bool Same(const glm::mat4& m, const glm::vec3& c, const glm::vec3& s, bool w) const {
            return scanned && m == toWorld && c == center && s == size && w == walkable;
        }
    };

    Engine& engine;
    std::vector<Seen> surfaces;
    std::unique_ptr<NavTiles> tiles;
    std::unique_ptr<NavQuery> query;
    int queryGeneration = 0;
    std::string buildError;
    std::string settingsError;  // why `settings` cannot build a mesh
    bool usable = false;
    bool rescan = true;
    long scannedFrame = -1;
    int builds = 0;
    long searches = 0;
};
