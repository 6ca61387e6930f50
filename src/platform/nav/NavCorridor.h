#pragma once
#include <glm/glm.hpp>

#include <memory>
#include <string>
#include <vector>

class NavWorld;
class dtPathCorridor;

// The way one agent walks, kept as Detour's path corridor: the polygons from where it
// stands to where it goes. It follows the agent along the floor, walked or pushed,
// without a new search; a search is needed only for a new destination, or when the
// floor does not lead from the corridor to where the agent was put, or when a
// rebuilt tile took polygons of it away. Its corners include every point where the
// way passes into the next polygon: following the agent from one such point to the
// next stays within one polygon, which keeps each step cheap.
class NavCorridor {
public:
    NavCorridor();
    ~NavCorridor();
    NavCorridor(const NavCorridor&) = delete;
    NavCorridor& operator=(const NavCorridor&) = delete;

    // A new corridor from `from` to `to`, with its corners, by NavWorld::FindPath's
    // rules. False with `error` (and no corridor) when there is no way.
    bool Plan(NavWorld& world, const glm::vec3& from, const glm::vec3& to, std::vector<glm::vec3>& corners,
              bool& partial, std::string& error);
    // Moves the corridor's start along the floor to `position` (a short way: within a
    // polygon or two). False when the floor does not lead there: the agent was put
    // somewhere else and must plan again.
    bool Follow(NavWorld& world, const glm::vec3& position);
    // The corners from the corridor's start to its end.
    void Corners(NavWorld& world, std::vector<glm::vec3>& corners);
    // Every polygon of it is still in the mesh.
    bool Valid(NavWorld& world);

private:
    std::unique_ptr<dtPathCorridor> corridor;
    int generation = -1;  // of the mesh it lies on; -1: none
};
