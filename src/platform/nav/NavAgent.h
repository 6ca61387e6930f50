#pragma once
#include "NavCorridor.h"
#include "engine/Component.h"

#include <glm/glm.hpp>

#include <string>
#include <vector>

// A walker that finds its way over the navigation mesh to `destination` and walks
// there at `speed` m/s of game time (it stands still while the game is paused),
// turning to face where it goes, and stops `stoppingDistance` short of it.
// It walks only while enabled and active; a disabled agent keeps its destination
// and replans from where it stands when enabled again. Pushed by others it goes on
// from where it was pushed to without a new search; put somewhere the floor does not
// lead to from its way, it plans again from there, as it does when a rebuilt tile
// of the mesh took its way away.
// A destination off the mesh is walked to as near as the mesh allows; with no mesh
// or no path it stands and writes one developer-log error per destination.
// Scene form: { "type": "NavAgent", "speed": 3.5, "stoppingDistance": 0,
//               "destination": [0, 0, 0], "enabled": false }   (destination optional)
class NavWorld;

class NavAgent : public Component {
public:
    float speed = 3.5f;
    float stoppingDistance = 0.0f;

    const glm::vec3& destination() const { return target; }
    void SetDestination(const glm::vec3& point);
    bool hasDestination() const { return targetSet; }
    // The agent has a path (complete or partial) it is following or has finished.
    bool hasPath() const { return !corners.empty(); }
    // Metres left along the path; 0 without one.
    float remainingDistance() const;
    // It got within `stoppingDistance` of the end of a complete path.
    bool hasArrived() const;

    void OnEnable() override;
    void Update() override;

private:
    void Plan();
    // The object was moved by something else since the agent last placed it.
    void Moved(const glm::vec3& to);
    void Walk(NavWorld& world, float distance);
    // Sums the path beyond its first corner, after the corners changed.
    void Measure();
    glm::vec3 target{0.0f};
    bool targetSet = false;
    bool planned = false;
    bool partial = false;
    int checkedOnBuild = -1;  // the mesh update the way was last checked against
    NavCorridor corridor;
    std::vector<glm::vec3> corners;  // the path still ahead: corners[0] is where the agent is
    float beyondFirst = 0.0f;        // metres from corners[1] to the end
    glm::vec3 placedAt{0.0f};        // where the agent last put its object
    std::string lastError;
};
