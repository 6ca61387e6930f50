/*
 * Drives the truck's particle emitters and camera shake from the vehicle's state. Start turns the
 * road objects into flat rectangles once, and LateUpdate then tests the truck's position against
 * them to decide on dust. Exhaust and skids follow the applied input and speed in the same pass.
 * Hits are found separately, by comparing the damage gauge with its fill on the previous frame.
 */
#include "TruckEffects.h"

#include "Truck_Health.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/TypeTable.h"
#include "render/MeshRenderer.h"
#include "render/ParticleEmitter.h"
#include "ui/Image.h"
#include "vehicle/FollowCamera.h"
#include "vehicle/VehicleController.h"

#include <algorithm>
#include <cmath>

namespace {
const auto table = TypeTable<TruckEffects>("TruckEffects")
                       .Field("exhaust", &TruckEffects::exhaust)
                       .Field("dust", &TruckEffects::dust)
                       .Field("skids", &TruckEffects::skids)
                       .Field("sparks", &TruckEffects::sparks)
                       .Field("camera", &TruckEffects::camera)
                       .Field("roads", &TruckEffects::roads)
                       .Field("idleSmoke", &TruckEffects::idleSmoke)
                       .Field("fullSmoke", &TruckEffects::fullSmoke)
                       .Field("dustSpeedKmh", &TruckEffects::dustSpeedKmh)
                       .Field("skidSpeedKmh", &TruckEffects::skidSpeedKmh)
                       .Field("skidBrake", &TruckEffects::skidBrake)
                       .Field("sparkCount", &TruckEffects::sparkCount)
                       .Field("shakeMetres", &TruckEffects::shakeMetres)
                       .Field("shakeSeconds", &TruckEffects::shakeSeconds);

void SetEmitting(const std::vector<Ref<ParticleEmitter>>& emitters, bool on) {
    for (const auto& e : emitters)
        if (ParticleEmitter* emitter = e.Get()) emitter->emitting = on;
}
}  // namespace

void TruckEffects::Start() { ReadRoads(); }

// Rebuilds the list from nothing, so it can run again without doubling strips. Roads moved after
// Start are not noticed until it does.
void TruckEffects::ReadRoads() {
    strips.clear();
    for (const auto& container : roads) {
        const GameObject* c = container.Get();
        if (!c) continue;
        for (const auto& child : c->children()) {
            const MeshRenderer* box = child->GetComponent<MeshRenderer>();
            if (!box) continue;
            // The position is the middle of the box: at x 10 and z 0 with size 8 by 100, the strip
            // spans x 6 to 14 and z -50 to 50. The second component of lo and hi holds z.
            const glm::vec3 at = child->transform.position(), half = box->size * 0.5f;
            strips.push_back({{at.x - half.x, at.z - half.z}, {at.x + half.x, at.z + half.z}});
        }
    }
}

// Edges count as road. With no strips the answer is false, so any ground raises dust.
bool TruckEffects::OnRoad(const glm::vec2& point) const {
    return std::any_of(strips.begin(), strips.end(), [&](const Strip& s) {
        return point.x >= s.lo.x && point.x <= s.hi.x && point.y >= s.lo.y && point.y <= s.hi.y;
    });
}

void TruckEffects::LateUpdate() {
    // Comes before the vehicle check, so hits are still shown on an object without a
    // VehicleController.
    WatchHits();
    const VehicleController* vehicle = gameObject().GetComponent<VehicleController>();
    if (!vehicle) return;
    const DriveInput& given = vehicle->applied();
    const float speed = vehicle->speedKmh(), forward = vehicle->forwardSpeedKmh();
    const bool running = vehicle->engineOn && vehicle->fuelLevel() > 0.0f;
    for (const auto& e : exhaust) {
        if (ParticleEmitter* emitter = e.Get()) {
            emitter->emitting = running;
            // The size of the throttle counts, not its sign, so reversing smokes too: -0.5 gives 4
            // + 26 * 0.5 = 17 a second with the default rates.
            emitter->rate = idleSmoke + (fullSmoke - idleSmoke) * std::clamp(std::abs(given.throttle), 0.0f, 1.0f);
        }
    }
    const glm::vec3 at = transform().position();
    SetEmitting(dust, speed > dustSpeedKmh && !OnRoad({at.x, at.z}));
    // A negative product means throttle and motion point opposite ways: -0.7 at 20 km/h forward
    // gives -14 and counts as braking. At a standstill the product is 0, so pulling away does not.
    const bool against = given.throttle * forward < 0.0f && std::abs(given.throttle) >= skidBrake;
    SetEmitting(skids, speed > skidSpeedKmh && (given.brake >= skidBrake || against));
}

void TruckEffects::WatchHits() {
    const Truck_Health* health = gameObject().GetComponent<Truck_Health>();
    const Image* gauge = health ? health->crashImg.Get() : nullptr;
    if (!gauge) return;
    const float now = gauge->fillAmount();
    // The first reading is only stored, as there is nothing to compare it with. The small margin
    // keeps rounding from passing as a hit, and a rising gauge is simply recorded.
    if (lastHealth >= 0.0f && now < lastHealth - 1e-4f) {
        if (ParticleEmitter* s = sparks.Get()) s->Burst(sparkCount);
        if (FollowCamera* c = camera.Get()) c->Shake(shakeMetres, shakeSeconds);
    }
    lastHealth = now;
}
