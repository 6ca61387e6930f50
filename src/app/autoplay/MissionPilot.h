#pragma once
#include "RouteFollower.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

#include <optional>
#include <string>
#include <vector>

class Engine;
class RoadMap;

// The bot inside a mission. After every frame it looks at what the mission shows, as
// a player looks at the screen, and acts through the route follower (the player's
// input source): while the driver stands on foot beside a shown boarding point
// (mission 1) it walks him there; while the truck is out and the distance readout
// points at a target it drives a route along the roads to it, and a new target makes
// a new leg. It never moves anything itself.
class MissionPilot {
public:
    enum class Phase {
        Intro,
        Walking,
        Driving,
        Won,
        Lost
    };

    MissionPilot(Engine& engine, const RoadMap& roads, RouteFollower& follower);

    void Observe();

    Phase phase() const { return current; }
    int leg() const { return legs; }           // 1 on the way to the first target
    int stopsPassed() const { return stops; }  // stops finished (the finish not counted)
    const GameObject* target() const { return leading.Get(); }
    // What stopped or holds it, for a failure report: the leg, the target, the truck's
    // place and speed, the distance left, the countdown.
    std::string State() const;

private:
    void CountStopsPassed();
    void Walk(GameObject& driver, GameObject& boarding);
    void Drive(GameObject& truck, GameObject& goal);

    Engine& engine;
    const RoadMap& roads;
    RouteFollower& follower;
    Phase current = Phase::Intro;
    Ref<GameObject> leading;               // the target of the current leg
    std::vector<Ref<GameObject>> pending;  // targets driven to, not yet finished
    Ref<GameObject> walkingTo;             // the boarding point
    std::optional<double> arrivedAt;       // game time the driver stood there
    int legs = 0;
    int stops = 0;
    std::string problem;  // a leg the roads do not reach
};
