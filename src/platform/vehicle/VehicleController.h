#pragma once
#include "InputSource.h"
#include "engine/CachedComponent.h"
#include "engine/Ref.h"
#include "engine/SoundLevelSource.h"

#include <vector>

class PhysicsWheel;
class RigidBody;

// The drivable truck: turns throttle, steering and brake into the torques and steer
// angles of its PhysicsWheels, on the RigidBody of its object, every fixed step.
// Drive torque fades out over the last 2 km/h below the top speed (and the reverse
// speed backwards), so the top speed holds; throttle against the direction of travel
// brakes first. Fuel burns at `fuelBurnRate` × |throttle| per second of game time
// while the engine runs; an empty tank or a stopped engine gives no drive.
//
// Settings (scene fields): topSpeedKmh (km/h), driveTorque (N·m, shared by the drive
// wheels), engineVolumeCap (0..1, the engine sound's loudest), fuelBurnRate (fuel
// level per second at full throttle), reverseSpeedKmh (km/h), maxBrakeTorque (N·m per
// wheel), maxSteerAngle (degrees), driveWheels and steerWheels (PhysicsWheel lists;
// empty: every wheel under the truck drives, and those ahead of its origin steer),
// engineOn, fuelLevel (0..100).
// Readings: speedKmh (the body's speed in km/h), engineVolume, throttle, steer, brake
// (the input as applied).
class VehicleController : public SoundLevelSource {
public:
    float topSpeedKmh = 80.0f;
    float driveTorque = 12000.0f;
    float engineVolumeCap = 0.1f;
    float fuelBurnRate = 0.05f;
    float reverseSpeedKmh = 20.0f;
    float maxBrakeTorque = 8000.0f;
    float maxSteerAngle = 35.0f;
    std::vector<Ref<PhysicsWheel>> driveWheels;
    std::vector<Ref<PhysicsWheel>> steerWheels;
    bool engineOn = true;

    // This step's wishes; they hold until changed. Clamped to their ranges.
    void SetInput(const DriveInput& input);
    const DriveInput& input() const { return wanted; }
    const DriveInput& applied() const { return given; }

    // The speed of the truck's body, km/h, whichever way it moves.
    float speedKmh() const;
    // Signed speed along the truck's heading, km/h (negative when reversing).
    float forwardSpeedKmh() const;
    float fuelLevel() const { return fuel; }
    void SetFuelLevel(float level);
    // How loud the engine sounds now: 0 when stopped, up to engineVolumeCap.
    float engineVolume() const;
    // The truck's engine sound (an AudioPlayer on its object) plays at `engineVolume`.
    float SoundLevel() const override { return engineVolume(); }

    void FixedUpdate() override;

private:
    RigidBody* Body() const;
    void ResolveWheels();
    void Apply(float torque, float brake, float steer);
    void Burn(float throttle);

    CachedComponent<RigidBody> bodyOnObject;
    DriveInput wanted;
    DriveInput given;
    float fuel = 100.0f;
    std::vector<Ref<PhysicsWheel>> allWheels, drive, steering;  // resolved at the first fixed step
    bool wheelsResolved = false;
    bool reported = false;
};
