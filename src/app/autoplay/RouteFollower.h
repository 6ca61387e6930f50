#pragma once
#include "traffic/RoadRules.h"
#include "vehicle/AutopilotInput.h"
#include "vehicle/InputSource.h"

#include <glm/glm.hpp>

#include <vector>

class Engine;

// The bot's hands on the wheel: an input source that drives the controlled truck (or
// walks the driver) through a route of ground points with the autopilot, slows for
// corners and for the end of the route, brakes for whatever moves in the lane ahead
// (traffic, a walking character), stops at red lights and keeps to the speed zones' limits. Everything it does goes through the same
// input the player's controls use. Speeds in km/h, distances in metres.
class RouteFollower : public InputSource {
public:
    float cruiseKmh = 45.0f;      // on the straight
    float cornerKmh = 16.0f;      // through a junction
    float crawlKmh = 5.0f;        // the least it aims for short of the last point
    float arriveDistance = 1.5f;  // from the last point at which it holds still
    float deceleration = 2.5f;    // m/s², how hard it plans to slow ahead of a corner
    float switchDistance = 9.0f;  // from a waypoint at which the next one is taken
    float lookAhead = 30.0f;      // lane checked for obstacles
    float followGap = 8.0f;       // kept to an obstacle ahead

    explicit RouteFollower(Engine& engine) : engine(engine) {}

    void SetRoute(std::vector<glm::vec2> points) { route = std::move(points); }
    void Stop() { route.clear(); }
    bool Driving() const { return !route.empty(); }
    const std::vector<glm::vec2>& remaining() const { return route; }
    // Metres along the rest of the route from `at`.
    float RemainingDistance(glm::vec2 at) const;
    // The speed it aims for now (after the last Read), and the gap to what is ahead.
    float targetKmh() const { return wanted; }
    float obstacleGap() const { return gap; }
    // At the last point (or just past it): it brakes and holds still there.
    bool Arrived(const GameObject& controlled) const;

    DriveInput Read(const GameObject& controlled) override;

private:
    float ClearAhead(const GameObject& controlled) const;
    float PlannedSpeed(glm::vec2 at) const;

    Engine& engine;
    AutopilotInput autopilot;
    RoadRules rules;  // the lights and speed zones it obeys
    std::vector<glm::vec2> route;
    float wanted = 0.0f;
    float gap = 0.0f;
};
