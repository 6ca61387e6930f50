/*
 * Picks the truck's engine loop by speed and adds tyre squeals and impact thuds. The object sits
 * under the truck: the engine loop plays on the parent's audio player, the single shots on its
 * own. Start collects these references, and Update then runs the three sounds in turn, doing
 * nothing without a vehicle.
 */
#include "TruckSounds.h"

#include "Truck_Health.h"
#include "audio/AudioPlayer.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/TypeTable.h"
#include "ui/Image.h"
#include "vehicle/VehicleController.h"

#include <algorithm>
#include <cmath>

namespace {
const auto table = TypeTable<TruckSounds>("TruckSounds")
                       .Field("engineClips", &TruckSounds::engineClips)
                       .Field("squealClip", &TruckSounds::squealClip)
                       .Field("thudClip", &TruckSounds::thudClip)
                       .Reading("gear", &TruckSounds::gear);

constexpr float kBandMargin = 0.04f;      // of the top speed, either side of a gear's edge
constexpr float kSquealSpeedKmh = 30.0f;  // slower tyres do not squeal
constexpr float kSquealGap = 0.7f;        // seconds between two squeals
}  // namespace

void TruckSounds::Start() {
    shots = gameObject().GetComponent<AudioPlayer>();
    if (GameObject* body = gameObject().parent()) {
        enginePlayer = body->GetComponent<AudioPlayer>();
        truck = body->GetComponent<VehicleController>();
        if (auto* health = body->GetComponent<Truck_Health>()) damage = health->crashImg;
    }
}

void TruckSounds::Update() {
    const VehicleController* vehicle = truck.Get();
    if (!vehicle) return;
    FollowPitch(*vehicle);
    // Advanced before Squeal, which compares it with the gap and sets it back to 0 after playing.
    sinceSqueal += engine().clock.frameTime;
    Squeal(*vehicle);
    Thud();
}

void TruckSounds::FollowPitch(const VehicleController& vehicle) {
    AudioPlayer* player = enginePlayer.Get();
    const int gears = static_cast<int>(engineClips.size());
    if (!player || gears == 0) return;
    // Speed measured in gears: 60 of 120 km/h with four clips gives 2.0. The lower bound of 1
    // avoids dividing by zero.
    const float fraction = vehicle.speedKmh() / std::max(1.0f, vehicle.topSpeedKmh) * gears;
    const float low = static_cast<float>(gear) - kBandMargin * gears;
    const float high = static_cast<float>(gear + 1) + kBandMargin * gears;
    // With four clips the margin is 0.16, so gear 1 holds from 0.84 to 2.16 and a speed hovering
    // around 2.0 does not flip the clip back and forth. The clamp keeps top speed, where the
    // fraction reaches 4, on the last clip, 3.
    if (fraction < low || fraction > high) gear = std::clamp(static_cast<int>(fraction), 0, gears - 1);
    const AudioClipRef& wanted = engineClips[gear];
    if (!wanted || player->clip == wanted) return;
    // Asked before the clip is swapped, so that a silent engine stays silent and a running one
    // carries on with the new clip.
    const bool wasPlaying = player->isPlaying();
    player->clip = wanted;
    if (wasPlaying) player->Play();
}

void TruckSounds::Squeal(const VehicleController& vehicle) {
    AudioPlayer* player = shots.Get();
    if (!player || !squealClip || sinceSqueal < kSquealGap) return;
    const DriveInput& in = vehicle.applied();
    const float speed = vehicle.speedKmh();
    // Hard cornering needs more than 40 km/h, hard braking only more than 30.
    const bool cornering = std::abs(in.steer) > 0.8f && speed > kSquealSpeedKmh + 10.0f;
    const bool braking = in.brake > 0.8f && speed > kSquealSpeedKmh;
    if (!cornering && !braking) return;
    // Louder with speed, 0.5 at half the top speed, and capped at 1 beyond it.
    player->PlayOneShot(squealClip, std::min(1.0f, speed / vehicle.topSpeedKmh));
    sinceSqueal = 0.0f;
}

void TruckSounds::Thud() {
    const Image* gauge = damage.Get();
    if (!gauge) return;
    const float fill = gauge->fillAmount();
    // A fall of 0.05 plays at 0.4, one of 0.01 is raised to 0.3 so it can be heard, and from 0.125
    // on the volume stays at 1.
    if (lastFill >= 0.0f && fill < lastFill - 1e-4f && shots.Get() && thudClip) {
        // A tenth of the gauge is a hard hit; smaller knocks sound softer.
        shots->PlayOneShot(thudClip, std::clamp((lastFill - fill) * 8.0f, 0.3f, 1.0f));
    }
    lastFill = fill;
}
