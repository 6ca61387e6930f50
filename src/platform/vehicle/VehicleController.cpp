/*
 * Turns the wishes kept by SetInput into wheel torques, brakes and steer angles. Each FixedUpdate
 * with a body first settles throttle against the rolling direction, then limits speed, burns fuel,
 * records the applied input and writes it to the wheels through Apply. The wheel lists are
 * resolved once, on the first such step. The sound level is computed on request from the last
 * applied throttle and the present speed.
 */
#include "VehicleController.h"

#include "engine/Clock.h"
#include "engine/DevLog.h"
#include "engine/GameObject.h"
#include "engine/TypeTable.h"
#include "physics/PhysicsWheel.h"
#include "physics/RigidBody.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr float kmhPerMetrePerSecond = 3.6f;
constexpr float governorBand = 2.0f;     // km/h below the limit where drive fades out
constexpr float overspeedBrake = 0.3f;   // brake held when well above the limit
constexpr float overspeedMargin = 3.0f;  // km/h
constexpr float reversalSpeed = 1.0f;    // km/h: slower than this, throttle may change direction
constexpr float idleVolume = 0.4f;       // share of the cap the engine makes at idle

const auto table = TypeTable<VehicleController>("VehicleController")
                       .Field("topSpeedKmh", &VehicleController::topSpeedKmh)
                       .Field("driveTorque", &VehicleController::driveTorque)
                       .Field("engineVolumeCap", &VehicleController::engineVolumeCap)
                       .Field("fuelBurnRate", &VehicleController::fuelBurnRate)
                       .Field("reverseSpeedKmh", &VehicleController::reverseSpeedKmh)
                       .Field("maxBrakeTorque", &VehicleController::maxBrakeTorque)
                       .Field("maxSteerAngle", &VehicleController::maxSteerAngle)
                       .Field("driveWheels", &VehicleController::driveWheels)
                       .Field("steerWheels", &VehicleController::steerWheels)
                       .Field("engineOn", &VehicleController::engineOn)
                       .Property<float>(
                           "fuelLevel", [](const VehicleController& v) { return v.fuelLevel(); },
                           [](VehicleController& v, float level) { v.SetFuelLevel(level); })
                       .Property<float>("speedKmh", [](const VehicleController& v) { return v.speedKmh(); })
                       .Property<float>("engineVolume", [](const VehicleController& v) { return v.engineVolume(); })
                       .Property<float>("throttle", [](const VehicleController& v) { return v.applied().throttle; })
                       .Property<float>("steer", [](const VehicleController& v) { return v.applied().steer; })
                       .Property<float>("brake", [](const VehicleController& v) { return v.applied().brake; });

// NaN and infinity become 0 rather than an end of the range, so a broken input value means no
// throttle, steering or brake.
float Clamp(float v, float low, float high) { return std::isfinite(v) ? std::clamp(v, low, high) : 0.0f; }

// An inactive object ends the walk for its whole branch, so wheels below it are left out.
void CollectWheels(GameObject& object, std::vector<Ref<PhysicsWheel>>& out) {
    if (!object.activeInHierarchy()) return;
    for (PhysicsWheel* w : object.GetComponents<PhysicsWheel>()) out.emplace_back(w);
    for (auto& child : object.children()) CollectWheels(*child, out);
}
}  // namespace

void VehicleController::SetInput(const DriveInput& input) {
    wanted.throttle = Clamp(input.throttle, -1.0f, 1.0f);
    wanted.steer = Clamp(input.steer, -1.0f, 1.0f);
    wanted.brake = Clamp(input.brake, 0.0f, 1.0f);
}

RigidBody* VehicleController::Body() const { return bodyOnObject.Get(gameObject()); }

float VehicleController::speedKmh() const {
    const RigidBody* body = Body();
    return body ? body->speed() * kmhPerMetrePerSecond : 0.0f;
}

float VehicleController::forwardSpeedKmh() const {
    const RigidBody* body = Body();
    return body ? glm::dot(body->velocity(), transform().forward()) * kmhPerMetrePerSecond : 0.0f;
}

void VehicleController::SetFuelLevel(float level) { fuel = Clamp(level, 0.0f, 100.0f); }

float VehicleController::engineVolume() const {
    if (!engineOn) return 0.0f;
    // The louder of throttle and speed counts as load. With a cap of 0.1, half throttle at 60 of
    // 80 km/h gives load 0.75 and volume 0.1 * (0.4 + 0.6 * 0.75) = 0.085; idling at rest gives
    // 0.04. A top speed of 0 would divide by zero, so speed is then ignored.
    const float load = std::max(std::abs(given.throttle), topSpeedKmh > 0.0f ? speedKmh() / topSpeedKmh : 0.0f);
    return engineVolumeCap * (idleVolume + (1.0f - idleVolume) * std::min(load, 1.0f));
}

void VehicleController::ResolveWheels() {
    wheelsResolved = true;
    allWheels.clear();
    CollectWheels(gameObject(), allWheels);
    // Copies the wheels that exist and logs the missing ones. The result tells whether the scene
    // listed anything at all: a list whose entries are all missing still counts as a choice and
    // does not fall back to the defaults below.
    const auto pick = [this](const std::vector<Ref<PhysicsWheel>>& listed, const char* field,
                             std::vector<Ref<PhysicsWheel>>& out) {
        out.clear();
        for (size_t i = 0; i < listed.size(); ++i) {
            if (listed[i]) {
                out.push_back(listed[i]);
            } else {
                DevLog::Error("{}: VehicleController.{}[{}] is missing", gameObject().Path(), field, i);
            }
        }
        return !listed.empty();
    };
    if (!pick(driveWheels, "driveWheels", drive)) drive = allWheels;
    if (!pick(steerWheels, "steerWheels", steering)) {
        for (const Ref<PhysicsWheel>& w : allWheels) {
            // Local z points ahead, so this picks the wheels in front of the truck's origin.
            if (transform().InverseTransformPoint(w->transform().position()).z > 0.0f) steering.push_back(w);
        }
    }
}

void VehicleController::FixedUpdate() {
    if (!Body()) {
        if (!reported) DevLog::Error("{}: VehicleController has no RigidBody on its object", gameObject().Path());
        reported = true;
        return;
    }
    if (!wheelsResolved) ResolveWheels();
    const float forward = forwardSpeedKmh();
    // Without engine or fuel the throttle is dropped, but brake and steering still work.
    float throttle = engineOn && fuel > 0.0f ? wanted.throttle : 0.0f;
    float brake = wanted.brake;
    // Throttle against the way the truck rolls brakes it before it drives it back.
    if ((throttle < 0.0f && forward > reversalSpeed) || (throttle > 0.0f && forward < -reversalSpeed)) {
        // Rolling ahead at 30 km/h with throttle -0.6 gives brake 0.6 and no drive; once the speed
        // is down to 1 km/h the same throttle drives backwards.
        brake = std::max(brake, std::abs(throttle));
        throttle = 0.0f;
    }
    const float limit = throttle >= 0.0f ? topSpeedKmh : reverseSpeedKmh;
    const float along = throttle >= 0.0f ? forward : -forward;
    // With a limit of 80 km/h the torque is full up to 78, half at 79 and zero from 80 on. Speed
    // is measured along the throttle's direction, so reversing uses the same formula with its own
    // limit.
    const float gain = std::clamp((limit - along) / governorBand, 0.0f, 1.0f);
    // Losing drive does not slow a truck running downhill, so past 83 km/h for a limit of 80 it is
    // also braked, as long as throttle is held.
    if (throttle != 0.0f && along > limit + overspeedMargin) brake = std::max(brake, overspeedBrake);
    // Burns by the throttle left after the reversal check, so throttle that acts as a brake costs
    // no fuel.
    Burn(throttle);
    given = {throttle, wanted.steer, brake};
    Apply(throttle * driveTorque * gain, brake, wanted.steer);
}

void VehicleController::Apply(float torque, float brake, float steer) {
    // Divided by the resolved count: 12000 N·m over four wheels is 3000 each. A wheel that has
    // gone since keeps its share unused, and an empty list must not divide by zero.
    const float share = drive.empty() ? 0.0f : torque / static_cast<float>(drive.size());
    for (const Ref<PhysicsWheel>& w : allWheels) {
        if (!w) continue;
        // Cleared on all wheels first, then set again on the drive wheels below; the brake acts on
        // all of them.
        w->motorTorque = 0.0f;
        w->brakeTorque = brake * maxBrakeTorque;
    }
    for (const Ref<PhysicsWheel>& w : drive) {
        if (w) w->motorTorque = share;
    }
    for (const Ref<PhysicsWheel>& w : steering) {
        if (w) w->steerAngle = steer * maxSteerAngle;
    }
}

void VehicleController::Burn(float throttle) {
    if (!engineOn || throttle == 0.0f) return;
    fuel = std::max(0.0f, fuel - std::abs(throttle) * fuelBurnRate * Clock::fixedStep);
}
