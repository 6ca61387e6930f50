#pragma once
#include "NavSettings.h"
#include "engine/Ref.h"

#include <glm/glm.hpp>

#include <memory>
#include <string>
#include <vector>

class Engine;
class NavSurface;

// The navigation mesh of the loaded scenes, an engine service (`NavWorld::Get()`).
// Built with Recast from every enabled, active NavSurface: in the first frame of a
// scene, then on the first query after a surface was switched on or off. Surfaces
// are static: after moving one, call `MarkDirty`.
class NavWorld {
public:
    explicit NavWorld(Engine& engine);
    ~NavWorld();
    static NavWorld& Get();

    NavSettings settings;

    void Add(NavSurface& surface);
    void Remove(NavSurface& surface);
    void MarkDirty() { dirty = true; }

    // The corners of the shortest walkable path from `from` to `to`, both first moved
    // to the nearest point of the mesh (so corners[0] is the start, on the mesh). When
    // `to` cannot be reached the path ends at the reachable point nearest to it and
    // `partial` is set. False with `error` when there is no mesh or `from` is off it.
    bool FindPath(const glm::vec3& from, const glm::vec3& to, std::vector<glm::vec3>& corners, bool& partial,
                  std::string& error);
    // The point of the mesh nearest to `point` (within 2 m across, 4 m up or down).
    bool NearestPoint(const glm::vec3& point, glm::vec3& nearest);

    // Rebuilds now if the surfaces changed; false with `error` when nothing is walkable.
    bool EnsureBuilt(std::string* error = nullptr);
    // Counts builds: agents replan when the mesh they planned on was replaced.
    int buildCount() const { return builds; }

private:
    struct Detour;
    std::vector<Ref<NavSurface>> surfaces;
    std::unique_ptr<Detour> detour;
    std::string buildError;
    bool dirty = true;
    int builds = 0;
};
