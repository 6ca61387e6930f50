#pragma once
#include "engine/Ref.h"

#include <string>
#include <vector>

class BoxCollider;
class ES_SetSpeedLimit;
class ES_TrafficLight_Controller;
class GameObject;
class Scene;

// The lights and speed-limit zones of a scene as a driver who is no traffic car obeys
// them: it stops short of a red light whose zone it is in (unless it is already too close
// to stop), treats yellow like green as the traffic does, and keeps to the limit of every
// speed-limit zone it is in or about to enter. Speeds in km/h, distances in metres.
class RoadRules {
public:
    float hardestBraking = 6.0f;  // m/s²: closer to a light than this needs, it goes on
    float zoneLookAhead = 12.0f;  // a zone this far ahead along the heading already holds
    float stopShort = 1.5f;       // from the light, at the front bumper

    // Collects the light zones (tag "TrafficLight") and speed-limit zones (tag
    // "SpeedLimit") of `scene`, looked for again when the scene changes.
    void Observe(const Scene& scene);
    // The fastest `vehicle` (its root carries a box collider) may go now, planning to
    // slow at `deceleration` m/s²; `cruiseKmh` where no rule holds.
    float LimitKmh(const GameObject& vehicle, float deceleration, float cruiseKmh) const;

private:
    struct Light {
        Ref<ES_TrafficLight_Controller> light;
        Ref<BoxCollider> zone;
    };
    struct Zone {
        Ref<ES_SetSpeedLimit> limit;
        Ref<BoxCollider> zone;
    };
    void Collect(GameObject& object);
    float LightLimitKmh(const GameObject& vehicle, float deceleration) const;
    float ZoneLimitKmh(const GameObject& vehicle) const;

    const Scene* seen = nullptr;
    std::string seenName;
    std::vector<Light> lights;
    std::vector<Zone> zones;
};
