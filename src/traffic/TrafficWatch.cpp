/*
 * Samples the phase of the listed lights each physics step, then puts every vehicle in the
 * spawner's table through the road, finite-value, light, overtake and speed-zone checks, which
 * raise counters and leave the vehicles unchanged. Several checks look for a change since the
 * previous step, so a record is kept per vehicle and a last phase per light. The phases have to be
 * compared first, because the light check needs to know which lights turned red in this very step.
 * Each check reads the old record before overwriting it.
 */
#include "TrafficWatch.h"

#include "ES_AI_Speed_regulator.h"
#include "ES_AI_Traffic_Controller.h"
#include "ES_SetSpeedLimit.h"
#include "ES_TrafficLight_Controller.h"
#include "TrafficUnits.h"
#include "engine/TypeTable.h"
#include "physics/BoxCollider.h"
#include "physics/PhysicsWheel.h"
#include "physics/RigidBody.h"
#include "render/MeshRenderer.h"

#include <cmath>

namespace {
const auto table = TypeTable<TrafficWatch>("TrafficWatch")
                       .Field("spawner", &TrafficWatch::spawner)
                       .Field("roads", &TrafficWatch::roads)
                       .Field("lights", &TrafficWatch::lights)
                       .Field("speedZones", &TrafficWatch::speedZones)
                       .Reading("vehiclesSeen", &TrafficWatch::vehiclesSeen)
                       .Reading("vehicleSteps", &TrafficWatch::vehicleSteps)
                       .Reading("offRoad", &TrafficWatch::offRoad)
                       .Reading("redRunners", &TrafficWatch::redRunners)
                       .Reading("redStops", &TrafficWatch::redStops)
                       .Reading("zoneSteps", &TrafficWatch::zoneSteps)
                       .Reading("speedExcess", &TrafficWatch::speedExcess)
                       .Reading("fastestInZone", &TrafficWatch::fastestInZone)
                       .Reading("notFinite", &TrafficWatch::notFinite)
                       .Reading("overtakesStarted", &TrafficWatch::overtakesStarted)
                       .Reading("overtakesCompleted", &TrafficWatch::overtakesCompleted)
                       .Order(-50);  // after the spawner, before the vehicles

constexpr float lowestGround = -5.0f;  // metres: below this a vehicle has fallen off
constexpr float oneStepGain = 1.0f;    // speed units a vehicle may gain in one step

bool Inside(const Transform& box, const glm::vec3& centre, const glm::vec3& size, const glm::vec3& point,
            bool ignoreHeight) {
    // Working in the box's own frame lets a turned box be tested with plain axis comparisons. Size
    // is the full extent, so a size.x of 10 accepts local x from -5 to 5, borders included.
    const glm::vec3 local = box.InverseTransformPoint(point) - centre;
    return std::abs(local.x) <= size.x * 0.5f && std::abs(local.z) <= size.z * 0.5f &&
           (ignoreHeight || std::abs(local.y) <= size.y * 0.5f);
}

bool Finite(const glm::vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
}  // namespace

void TrafficWatch::FixedUpdate() {
    const ES_AI_Speed_regulator* table = spawner.Get();
    if (!table) return;
    // Marks only the step in which a light becomes red (phase 0). The last phase starts at -1, so
    // a light that is already red at the first look also counts as just turned. A missing light
    // reads -1 and is therefore never red.
    std::vector<bool> turnedRed(lights.size(), false);
    lastPhase.resize(lights.size(), -1.0f);
    for (size_t i = 0; i < lights.size(); ++i) {
        const ES_TrafficLight_Controller* light = lights[i].Get();
        const float phase = light ? light->mincounter : -1.0f;
        turnedRed[i] = phase == 0.0f && lastPhase[i] != 0.0f;
        lastPhase[i] = phase;
    }
    for (const auto& entry : table->m_trafficcontroller) {
        const ES_AI_Traffic_Controller* vehicle = entry.Get();
        if (!vehicle) continue;
        // An existing record is kept and a new vehicle gets a default one. A vehicle that leaves
        // the table for a step and returns is counted in vehiclesSeen again.
        auto [it, added] = seenVehicles.try_emplace(vehicle);
        if (added) ++vehiclesSeen;
        Watch(*vehicle, it->second, turnedRed);
    }
    // Drops the records of vehicles no longer in the table. The stored pointers are only compared
    // here, never followed, since the vehicle behind one may be gone.
    std::erase_if(seenVehicles, [&](const auto& item) {
        for (const auto& entry : table->m_trafficcontroller) {
            if (entry.Get() == item.first) return false;
        }
        return true;
    });
}

void TrafficWatch::Watch(const ES_AI_Traffic_Controller& vehicle, Seen& seen, const std::vector<bool>& turnedRed) {
    ++vehicleSteps;
    if (!OnRoad(vehicle)) ++offRoad;
    if (!Finite(vehicle)) ++notFinite;
    WatchLight(vehicle, seen, turnedRed);
    WatchOvertake(vehicle, seen);
    WatchSpeedZones(vehicle, seen);
}

void TrafficWatch::WatchLight(const ES_AI_Traffic_Controller& vehicle, Seen& seen, const std::vector<bool>& turnedRed) {
    const ES_TrafficLight_Controller* now = vehicle.m_currenttrafficlight.Get();
    const ES_TrafficLight_Controller* before = seen.light.Get();
    // A light that turned red in this very step was green when the vehicle left its zone.
    bool justTurned = false;
    for (size_t i = 0; i < lights.size(); ++i) justTurned = justTurned || (lights[i].Get() == before && turnedRed[i]);
    // Judged with the permission earned at the light being left, so this must come before mayPass
    // is cleared and possibly granted again for the current light.
    if (before && now != before && before->mincounter == 0.0f && !seen.mayPass && !justTurned) ++redRunners;
    if (now != before) seen.mayPass = false;  // entered a zone (or left one)
    for (size_t i = 0; i < lights.size(); ++i) {
        if (!now || lights[i].Get() != now || !turnedRed[i]) continue;
        const float distance = glm::distance(vehicle.transform().position(), now->transform().position());
        // Decided once, in the step the light turns red. With a stoppingdist of 10, a vehicle 8
        // away may still pass, while one 14 away is counted if it leaves under this red. Only
        // lights in the `lights` list can grant this.
        seen.mayPass = distance < vehicle.stoppingdist;
    }
    // Counts the start of braking, so a wait of many steps at one light adds one.
    if (vehicle.R_brake_traffic && !seen.wasRedBraking) ++redStops;
    seen.wasRedBraking = vehicle.R_brake_traffic;
    seen.light = vehicle.m_currenttrafficlight;
}

void TrafficWatch::WatchOvertake(const ES_AI_Traffic_Controller& vehicle, Seen& seen) {
    if (vehicle.IsOverTaking && !seen.wasOvertaking) {
        ++overtakesStarted;
        // The slot is remembered at the start because the vehicle's currentvehicle may name
        // another car by the time the overtake ends.
        seen.passing = vehicle.currentvehicle;
    }
    if (!vehicle.IsOverTaking && seen.wasOvertaking) {
        const ES_AI_Speed_regulator* table = spawner.Get();
        const ES_AI_Traffic_Controller* passed = table ? table->Entry(seen.passing) : nullptr;
        if (passed) {
            const glm::vec3 offset = vehicle.transform().position() - passed->transform().position();
            // Only the offset along the passed car's heading matters. With forward (0, 0, 1), an
            // offset of (2, 0, 6) gives 6 and is completed, while (2, 0, -3) gives -3 and is not.
            if (glm::dot(offset, passed->transform().forward()) > 0.0f) ++overtakesCompleted;
        }
    }
    seen.wasOvertaking = vehicle.IsOverTaking;
}

void TrafficWatch::WatchSpeedZones(const ES_AI_Traffic_Controller& vehicle, Seen& seen) {
    const RigidBody* body = vehicle.CarRb.Get();
    const glm::vec3 position = vehicle.transform().position();
    for (const auto& ref : speedZones) {
        const ES_SetSpeedLimit* zone = ref.Get();
        const auto* box = zone ? zone->gameObject().GetComponent<BoxCollider>() : nullptr;
        if (!box || !body || !Inside(zone->transform(), box->center, box->size, position, false)) continue;
        // heldLimit is the topspeed seen in the previous step, so where zones with different
        // limits overlap, only the one the vehicle has adopted is judged.
        if (seen.heldLimit != zone->SpeedLimit) continue;  // not yet taken into its speed control
        ++zoneSteps;
        const float speed = body->speed() * speedUnitsPerMetrePerSecond;
        fastestInZone = std::max(fastestInZone, speed);
        // With a limit of 40, 11.2 m/s is about 40.5 units and passes, while 11.5 m/s is about
        // 41.5 and counts.
        if (speed > zone->SpeedLimit + oneStepGain) ++speedExcess;
    }
    seen.heldLimit = vehicle.topspeed;
}

bool TrafficWatch::OnRoad(const ES_AI_Traffic_Controller& vehicle) const {
    const glm::vec3 position = vehicle.transform().position();
    // The only height test, as the road strips below are compared by footprint alone. A NaN
    // position gets past this line but fails the comparisons in Inside, so it counts as off road
    // as well as not finite.
    if (position.y < lowestGround) return false;
    for (const auto& ref : roads) {
        const MeshRenderer* road = ref.Get();
        if (road && Inside(road->transform(), glm::vec3(0.0f), road->size, position, true)) return true;
    }
    return false;
}

bool TrafficWatch::Finite(const ES_AI_Traffic_Controller& v) {
    // The leading :: is needed because this method's name hides the vector helper above.
    bool finite = ::Finite(v.transform().position()) && std::isfinite(v.currentspeed) && std::isfinite(v.angle) &&
                  std::isfinite(v.targetangle) && std::isfinite(v.dot) && std::isfinite(v.sidedot) &&
                  std::isfinite(v.topspeed);
    // A missing body or wheel is skipped and does not count as a failure.
    if (const RigidBody* body = v.CarRb.Get()) finite = finite && ::Finite(body->velocity());
    for (const auto& w : v.m_wheelsettings.m_frontwheel.m_frontwheelcollider) {
        if (const PhysicsWheel* wheel = w.Get()) finite = finite && std::isfinite(wheel->steerAngle);
    }
    return finite;
}
