/*
 * Watches the driven truck each frame and offers a reset button once it has been in trouble for
 * long enough without a break; a truck that falls too low is reset at once. Reset puts it on the
 * nearest lane, facing along that lane, and takes time off the countdown. Start has to load the
 * roads first, since Reset does nothing without them.
 */
#include "TruckReset.h"

#include "core/AllStuff.h"
#include "core/GameController.h"
#include "driving/Timer.h"
#include "engine/DevLog.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/TypeTable.h"
#include "missions/MeasureDistance.h"
#include "physics/PhysicsWorld.h"
#include "physics/RigidBody.h"
#include "vehicle/VehicleController.h"

#include <algorithm>
#include <cmath>

namespace {
const auto table = TypeTable<TruckReset>("TruckReset")
                       .Field("resetButton", &TruckReset::resetButton)
                       .Field("roadsFile", &TruckReset::roadsFile)
                       .Field("worldMin", &TruckReset::worldMin)
                       .Field("worldMax", &TruckReset::worldMax)
                       .Field("troubleSeconds", &TruckReset::troubleSeconds)
                       .Field("timeCost", &TruckReset::timeCost)
                       .Field("fallHeight", &TruckReset::fallHeight)
                       .Field("rideHeight", &TruckReset::rideHeight)
                       .Reading("troubleTime", &TruckReset::troubleTime)
                       .Reading("resets", &TruckReset::resets)
                       .Operation("Reset", &TruckReset::Reset);

constexpr float stuckKmh = 2.0f;
constexpr float pressingThrottle = 0.2f;
constexpr float uprightUp = 0.3f;  // the truck's up axis must keep this much of the world's
}  // namespace

void TruckReset::Start() {
    std::string error;
    roadsRead = roads.Load(engine().scenes.ContentDir() + "/" + roadsFile, error);
    if (!roadsRead) DevLog::Error("TruckReset: roadsFile {}", error);
    Offer(false);
}

// The truck while the player drives it: the driving screen is up and the truck is not
// held by a stop's scene.
GameObject* TruckReset::DrivenTruck() const {
    VehicleController* truck = engine().FindObjectOfType<VehicleController>();
    AllStuff* stuff = GameController::Instance(engine()).ref_AllStuff.Get();
    GameObject* hud = stuff ? stuff->truck_Canvas.Get() : nullptr;
    if (!truck || !hud || !hud->activeInHierarchy()) return nullptr;
    const RigidBody* body = truck->gameObject().GetComponent<RigidBody>();
    if (!body || body->constraints == BodyConstraints::All()) return nullptr;
    return &truck->gameObject();
}

bool TruckReset::InTrouble(const GameObject& truck) const {
    const glm::vec3 at = truck.transform.position();
    // The bounds are two-dimensional: their y is compared with the world's z.
    const bool offMap = at.x < worldMin.x || at.x > worldMax.x || at.z < worldMin.y || at.z > worldMax.y;
    // The y of the turned up axis is the cosine of the tilt, so 0.3 is reached at about 72.5
    // degrees; a truck on its side, near 0, counts as well.
    const bool upsideDown = (truck.transform.rotation() * glm::vec3(0, 1, 0)).y < uprightUp;
    const VehicleController* v = truck.GetComponent<VehicleController>();
    // Throttle must be pressed, forward or in reverse, so a truck that is merely parked is not
    // stuck.
    const bool stuck = v && v->speedKmh() < stuckKmh && std::abs(v->input().throttle) > pressingThrottle;
    return offMap || upsideDown || stuck;
}

void TruckReset::Update() {
    GameObject* truck = DrivenTruck();
    if (!truck) {
        // Time held in a scene does not count as trouble, and counting starts afresh once the
        // truck is driven again.
        troubleTime = 0.0f;
        Offer(false);
        return;
    }
    if (truck->transform.position().y < fallHeight) {
        Reset();
        return;
    }
    // A single frame without trouble sets the count back to zero, so only unbroken trouble brings
    // up the button.
    troubleTime = InTrouble(*truck) ? troubleTime + engine().clock.frameTime : 0.0f;
    Offer(troubleTime >= troubleSeconds);
}

void TruckReset::Offer(bool offered) {
    GameObject* button = resetButton.Get();
    if (button && button->activeSelf() != offered) button->SetActive(offered);
}

void TruckReset::Reset() {
    GameObject* truck = DrivenTruck();
    // Checked again here because Reset is also registered as an operation and can be run from
    // outside Update.
    if (!truck || !roadsRead) return;
    const glm::vec3 at = truck->transform.position();
    const MeasureDistance* readout = GameController::Instance(engine()).ref_measureDistance.Get();
    const GameObject* target = readout ? readout->endPoint.Get() : nullptr;
    // Without a target the truck's own position serves as the goal.
    const glm::vec3 goal = target ? target->transform.position() : at;
    const auto lane = roads.NearestLane({at.x, at.z}, {goal.x, goal.z});
    // With no lane found the truck stays put and no time is charged.
    if (!lane) return;
    // The lane's y is the world's z: a direction of (0, 1) gives yaw 0 and (1, 0) gives 90
    // degrees.
    const float yaw = glm::degrees(std::atan2(lane->direction.x, lane->direction.y));
    truck->transform.SetPosition({lane->position.x, rideHeight, lane->position.y});
    truck->transform.SetRotation(Transform::FromEuler({0.0f, yaw, 0.0f}));
    // Comes after both transform writes, since the call is handed only the object and not the new
    // pose.
    engine().Service<PhysicsWorld>().Teleport(*truck);
    if (Timer* timer = GameController::Instance(engine()).ref_Timer.Get()) {
        // With 3 s left and a cost of 5 the clock stops at 0 rather than -2.
        timer->timeLeft = std::max(timer->timeLeft - timeCost, 0.0f);
    }
    ++resets;
    troubleTime = 0.0f;
    Offer(false);
    DevLog::Info("Truck reset onto the road at ({:.1f}, {:.1f}), {:.0f} s off the clock", lane->position.x,
                 lane->position.y, timeCost);
}
