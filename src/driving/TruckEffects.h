#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"

#include <glm/glm.hpp>

#include <vector>

class FollowCamera;
class GameObject;
class ParticleEmitter;

// What the truck gives off, set each frame on the particle emitters it names:
// - smoke from the `exhaust` stacks while the engine runs, `idleSmoke` particles a second
//   standing and up to `fullSmoke` at full throttle (the throttle as applied);
// - `dust` while it drives faster than `dustSpeedKmh` outside every road of `roads` (the
//   boxes of the MeshRenderers directly under each, on the ground plane);
// - `skids` (marks on the ground) while it brakes hard (the brake as applied at least
//   `skidBrake`, or the throttle against the way it moves) faster than `skidSpeedKmh`;
// - on a hit that costs it health (the damage gauge of its Truck_Health falls) a burst of
//   `sparkCount` `sparks` and a shake of `camera` of `shakeMetres` over `shakeSeconds`.
// Reads the VehicleController and Truck_Health of its own object.
// Scene form: { "type": "TruckEffects", "exhaust": ["/T/Exhaust0#ParticleEmitter"],
//               "dust": [...], "skids": [...], "sparks": "/T/Sparks#ParticleEmitter",
//               "camera": "/Cameras/TruckCam#PlayerFollowCamera", "roads": ["/City/Roads"] }
class TruckEffects : public Component {
public:
    std::vector<Ref<ParticleEmitter>> exhaust, dust, skids;
    Ref<ParticleEmitter> sparks;
    Ref<FollowCamera> camera;
    std::vector<Ref<GameObject>> roads;
    float idleSmoke = 4.0f, fullSmoke = 30.0f;  // particles a second
    float dustSpeedKmh = 8.0f;
    float skidSpeedKmh = 15.0f;
    float skidBrake = 0.6f;  // 0..1
    int sparkCount = 30;
    float shakeMetres = 0.25f, shakeSeconds = 0.45f;

    // Whether the ground point (x, z) lies on one of the roads.
    bool OnRoad(const glm::vec2& point) const;

    void Start() override;
    void LateUpdate() override;

private:
    struct Strip {
        glm::vec2 lo, hi;
    };
    void ReadRoads();
    void WatchHits();
    std::vector<Strip> strips;
    float lastHealth = -1.0f;  // the damage gauge's fill a frame ago; below 0 unknown
};
