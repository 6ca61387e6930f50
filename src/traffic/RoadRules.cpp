/*
 * Turns the tagged light and speed-limit volumes of a scene into a speed ceiling for one vehicle.
 * Observe walks the object tree when the scene changes and stores pairs of references. LimitKmh
 * then takes the lowest of the cruise speed, the light cap and the zone cap, checking each
 * reference again as it goes. Until Observe has run both lists are empty, and only the cruise
 * speed limits the vehicle.
 */
#include "RoadRules.h"

#include "ES_SetSpeedLimit.h"
#include "ES_TrafficLight_Controller.h"
#include "OwnComponent.h"
#include "TrafficUnits.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "physics/BoxCollider.h"
#include "physics/RigidBody.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr float kmhPerMetrePerSecond = 3.6f;
constexpr float sameWay = 0.7f;  // cosine: a light's zone holds for a driver heading along it

bool Inside(const BoxCollider& box, const glm::vec3& point) {
    const glm::vec3 local = box.transform().InverseTransformPoint(point) - box.center;
    const glm::vec3 half = box.size * 0.5f;
    // Compared in the box's own frame, so a turned box needs no special case. Height alone gets 2
    // units of slack at the top and the bottom.
    return std::abs(local.x) <= half.x && std::abs(local.y) <= half.y + 2.0f && std::abs(local.z) <= half.z;
}

float HalfLength(const GameObject& vehicle) {
    const BoxCollider* box = vehicle.GetComponent<BoxCollider>();
    return box ? box->size.z * 0.5f : 0.0f;
}

float SpeedOf(const GameObject& vehicle) {
    const RigidBody* body = vehicle.GetComponent<RigidBody>();
    return body ? glm::length(body->velocity()) : 0.0f;
}
}  // namespace

void RoadRules::Observe(const Scene& scene) {
    // A scene loaded again may take the place of the last one: its volumes are new.
    const bool gone = (!lights.empty() && !lights.front().zone) || (!zones.empty() && !zones.front().zone);
    // The name is compared too, because another scene can be allocated at the old one's address.
    if (&scene == seen && scene.name == seenName && !gone) return;
    seen = &scene;
    seenName = scene.name;
    lights.clear();
    zones.clear();
    for (auto& root : scene.roots()) Collect(*root);
}

// Inactive objects are collected as well: whether one is active is asked at each query, so it can
// be switched on later without a new search.
void RoadRules::Collect(GameObject& object) {
    if (object.tag == "TrafficLight") {
        auto* light = OwnComponent<ES_TrafficLight_Controller>(object);
        auto* box = OwnComponent<BoxCollider>(object);
        if (light && box) lights.push_back({light, box});
    } else if (object.tag == "SpeedLimit") {
        auto* limit = OwnComponent<ES_SetSpeedLimit>(object);
        auto* box = OwnComponent<BoxCollider>(object);
        if (limit && box) zones.push_back({limit, box});
    }
    for (auto& child : object.children()) Collect(*child);
}

float RoadRules::LimitKmh(const GameObject& vehicle, float deceleration, float cruiseKmh) const {
    // Both helpers return INFINITY when nothing holds, which leaves cruiseKmh as the minimum.
    return std::min({cruiseKmh, LightLimitKmh(vehicle, deceleration), ZoneLimitKmh(vehicle)});
}

float RoadRules::LightLimitKmh(const GameObject& vehicle, float deceleration) const {
    const Transform& t = vehicle.transform;
    const glm::vec3 position = t.position();
    const glm::vec3 heading = t.forward();
    const float speed = SpeedOf(vehicle);
    float limit = INFINITY;
    for (const Light& l : lights) {
        const ES_TrafficLight_Controller* light = l.light.Get();
        const BoxCollider* zone = l.zone.Get();
        if (!light || !zone || light->mincounter != 0.0f || !zone->gameObject().activeInHierarchy()) continue;
        const glm::vec3 along = light->transform().forward();
        if (glm::dot(heading, along) < sameWay || !Inside(*zone, position)) continue;
        // Measured along the light's forward axis from the front bumper: a light 20 m ahead of a 5
        // m long vehicle leaves 20 - 2.5 - 1.5 = 16 m.
        const float room = glm::dot(light->transform().position() - position, along) - HalfLength(vehicle) - stopShort;
        // Stopping from v needs v² / 2a metres. With 16 m of room and 6 m/s² the bound is v² =
        // 192, so above about 13.9 m/s the vehicle drives on.
        const bool tooClose = speed * speed > 2.0f * hardestBraking * std::max(room, 0.01f);
        // Past the line, or it turned red as the driver reached it: on through.
        if (room < 0.0f || tooClose) continue;
        // The speed from which `deceleration` just stops within the room: 4 m/s² over 16 m gives
        // 11.3 m/s, about 41 km/h. It sinks to 0 as the room runs out, so asking again each step
        // yields a braking curve.
        limit = std::min(limit, std::sqrt(2.0f * deceleration * std::max(room, 0.0f)) * kmhPerMetrePerSecond);
    }
    return limit;
}

float RoadRules::ZoneLimitKmh(const GameObject& vehicle) const {
    const Transform& t = vehicle.transform;
    const glm::vec3 position = t.position();
    const glm::vec3 front = position + t.forward() * (HalfLength(vehicle) + zoneLookAhead);
    float limit = INFINITY;
    for (const Zone& z : zones) {
        const ES_SetSpeedLimit* speedLimit = z.limit.Get();
        const BoxCollider* zone = z.zone.Get();
        if (!speedLimit || !zone || !zone->gameObject().activeInHierarchy()) continue;
        // Either point is enough, so the limit starts ahead of the zone and lasts until the
        // vehicle's position has left it.
        if (!Inside(*zone, position) && !Inside(*zone, front)) continue;
        limit = std::min(limit, speedLimit->SpeedLimit / speedUnitsPerMetrePerSecond * kmhPerMetrePerSecond);
    }
    return limit;
}
