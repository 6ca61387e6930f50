/*
 * Turns what the mission shows into routes for the follower, planning a new one only when the
 * target changes or boarding has to be retried; on other frames the follower carries on with the
 * route it holds. Observe is the entry point: it checks for the end of the mission, then counts
 * passed stops, then hands over to Drive or Walk. These two remember their last target in leading
 * and walkingTo, and State reads the same fields to describe the run without changing them.
 */
#include "MissionPilot.h"

#include "core/GameController.h"
#include "core/LevelManager.h"
#include "driving/DriverSelection.h"
#include "driving/PlayerSelection.h"
#include "driving/Timer.h"
#include "engine/Engine.h"
#include "levels/Level1.h"
#include "missions/MeasureDistance.h"
#include "nav/RoadMap.h"
#include "physics/RigidBody.h"
#include "vehicle/VehicleController.h"

#include <fmt/format.h>

namespace {
glm::vec2 Ground(const glm::vec3& p) { return {p.x, p.z}; }

constexpr double retryAfter = 2.0;     // game seconds standing at the boarding point before stepping out
constexpr float stepOut = 4.0f;        // metres
constexpr float walkingSwitch = 0.5f;  // metres from a waypoint at which a walker takes the next
constexpr float drivingSwitch = 9.0f;  // and a truck

// A null object counts as not shown, so callers need no separate check.
bool Shown(const GameObject* object) { return object && object->activeInHierarchy(); }

std::string PathOf(const GameObject* object) { return object ? object->Path() : "(none)"; }

GameObject* Truck(Engine& engine) {
    const PlayerSelection* selection = GameController::Instance(engine).ref_PlayerSelection.Get();
    return selection ? selection->activePlayer.Get() : nullptr;
}
}  // namespace

MissionPilot::MissionPilot(Engine& engine, const RoadMap& roads, RouteFollower& follower)
    : engine(engine), roads(roads), follower(follower) {}

void MissionPilot::Observe() {
    GameController& registry = GameController::Instance(engine);
    if (const LevelManager* level = registry.ref_LevelManager.Get()) {
        // The loss is tested second, so it prevails if both flags are set. Either phase then ends
        // every later call at the check below.
        if (level->GameWin()) current = Phase::Won;
        if (level->GameOver()) current = Phase::Lost;
    }
    if (current == Phase::Won || current == Phase::Lost) {
        follower.Stop();
        return;
    }
    // Runs before Drive, so a target added this frame is first checked on the next one.
    CountStopsPassed();
    GameObject* truck = Truck(engine);
    const MeasureDistance* readout = registry.ref_measureDistance.Get();
    GameObject* goal = readout && readout->measureDistance ? readout->endPoint.Get() : nullptr;
    if (Shown(truck) && Shown(goal)) return Drive(*truck, *goal);

    const DriverSelection* drivers = registry.ref_DriverSelection.Get();
    GameObject* driver = drivers ? drivers->activeDriver.Get() : nullptr;
    const Level1* script = registry.ref_level1.Get();
    GameObject* boarding = script ? script->startPoint.Get() : nullptr;
    if (!Shown(truck) && Shown(driver) && Shown(boarding)) Walk(*driver, *boarding);
}

void MissionPilot::CountStopsPassed() {
    // A stop goes inactive once its scene has played: then it is passed. (The finish
    // goes with the win, which ends the looking first.)
    for (auto it = pending.begin(); it != pending.end();) {
        if (Shown(it->Get())) {
            ++it;
        } else {
            ++stops;
            it = pending.erase(it);
        }
    }
}

void MissionPilot::Walk(GameObject& driver, GameObject& boarding) {
    const glm::vec2 at = Ground(driver.transform.position()), goal = Ground(boarding.transform.position());
    // A new boarding point gets a route once. That route starts where the driver stands, so the
    // follower drops its first point on its next Read and heads for the goal.
    if (walkingTo.Get() != &boarding) {
        walkingTo = &boarding;
        current = Phase::Walking;
        arrivedAt.reset();
        // This also sets how far past the last point still counts as arrived: twice the distance,
        // so 1 m on foot and 18 m for a truck.
        follower.switchDistance = walkingSwitch;
        follower.SetRoute({at, goal});
        return;
    }
    if (!follower.Arrived(driver)) return;
    // Standing in it and nothing happens: the point was not ready when he stepped in
    // (it takes an entry only a moment after it appears). Step out and in again.
    const double now = engine.clock.time;
    // Keeps the time of first arrival; overwriting it each frame would never let the wait reach
    // retryAfter.
    if (!arrivedAt) arrivedAt = now;
    if (now - *arrivedAt < retryAfter) return;
    arrivedAt.reset();
    // Steps out on the side he stands on; the length test avoids normalizing a near-zero vector.
    // With the goal at (10, 5) and the driver at (11, 5), the route is (14, 5), then (10, 5).
    const glm::vec2 away = glm::length(at - goal) > 0.1f ? glm::normalize(at - goal) : glm::vec2(1, 0);
    follower.SetRoute({goal + away * stepOut, goal});
}

void MissionPilot::Drive(GameObject& truck, GameObject& goal) {
    current = Phase::Driving;
    // Without this, every frame would replan the route, add to pending and count another leg.
    if (leading.Get() == &goal) return;
    leading = &goal;
    pending.push_back(leading);
    ++legs;
    follower.switchDistance = drivingSwitch;
    const glm::vec2 heading = Ground(truck.transform.forward());
    std::vector<glm::vec2> route =
        roads.Route(Ground(truck.transform.position()), Ground(goal.transform.position()), heading);
    // An empty route counts as arrived for the follower, so the truck brakes and holds while State
    // gives the reason.
    problem = route.empty() ? "no road leads to the target" : "";
    follower.SetRoute(std::move(route));
}

std::string MissionPilot::State() const {
    // Indexed by the Phase value, so the order must match the enum.
    static const char* names[] = {"waiting for the intro", "walking to the truck", "driving", "won", "lost"};
    std::string text = fmt::format("{}, leg {} to {}", names[static_cast<int>(current)], legs, PathOf(leading.Get()));
    if (!problem.empty()) text += ": " + problem;
    if (const GameObject* to = walkingTo.Get(); current == Phase::Walking && to) {
        const DriverSelection* drivers = GameController::Instance(engine).ref_DriverSelection.Get();
        if (const GameObject* driver = drivers ? drivers->activeDriver.Get() : nullptr) {
            const glm::vec3 p = driver->transform.position();
            text += fmt::format("; driver at ({:.1f}, {:.1f}), {:.1f} m from {}", p.x, p.z,
                                glm::distance(Ground(p), Ground(to->transform.position())), to->Path());
        }
    }
    if (const GameObject* truck = Truck(engine); Shown(truck)) {
        const glm::vec3 p = truck->transform.position();
        text += fmt::format("; truck at ({:.0f}, {:.0f})", p.x, p.z);
        if (const auto* vehicle = truck->GetComponent<VehicleController>()) {
            text += fmt::format(" {:.0f} km/h (aiming {:.0f})", vehicle->speedKmh(), follower.targetKmh());
        }
        if (const auto* body = truck->GetComponent<RigidBody>(); body && body->constraints.bits != 0) {
            text += ", frozen";
        }
        // The gap equals lookAhead when the rays meet no moving body, so only a smaller one is
        // reported.
        if (follower.obstacleGap() < follower.lookAhead)
            text += fmt::format(", blocked {:.0f} m ahead", follower.obstacleGap());
        text += fmt::format(", {:.0f} m of route left", follower.RemainingDistance(Ground(p)));
    }
    if (const Timer* timer = GameController::Instance(engine).ref_Timer.Get(); timer && !timer->stop) {
        text += fmt::format("; {:.0f} s left on the clock", timer->timeLeft);
    }
    return text;
}
