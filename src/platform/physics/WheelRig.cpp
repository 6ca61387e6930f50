#include "WheelRig.h"

#include "BulletConvert.h"
#include "PhysicsWheel.h"
#include "Prefetch.h"
#include "RayQuery.h"
#include "engine/GameObject.h"

#include <glm/gtc/constants.hpp>

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>

namespace {
constexpr float smallestRadius = 0.01f;    // metres
constexpr float suspensionHeadroom = 200;  // the strongest spring force, in body weights per m/s²
constexpr float steerStirs = 0.01f;        // degrees: a steering wheel creeping to its angle stirs nothing

void Tune(btWheelInfo& info, const PhysicsWheel& w) {
    info.m_wheelsRadius = std::max(w.radius, smallestRadius);
    info.m_suspensionRestLength1 = std::max(w.suspensionDistance, 0.0f);
    info.m_maxSuspensionTravelCm = info.m_suspensionRestLength1 * 100.0f;
    info.m_suspensionStiffness = w.suspensionStiffness;
    info.m_wheelsDampingCompression = w.suspensionCompression;
    info.m_wheelsDampingRelaxation = w.suspensionRelaxation;
    info.m_frictionSlip = w.friction;
    info.m_rollInfluence = w.rollInfluence;
}
}  // namespace

// The wheels' rays, noting the bodies they hit: a vehicle at rest wakes when one of them moves.
class WheelRig::GroundRecorder : public btVehicleRaycaster {
public:
    explicit GroundRecorder(btVehicleRaycaster& rays) : rays(rays) {}
    void* castRay(const btVector3& from, const btVector3& to, btVehicleRaycasterResult& result) override {
        void* hit = rays.castRay(from, to, result);
        if (hit) ground.push_back(static_cast<const btCollisionObject*>(hit));
        return hit;
    }

    std::vector<const btCollisionObject*> ground;  // since the last ApplyInputs

private:
    btVehicleRaycaster& rays;
};

WheelRig::WheelRig(const WheelGround& ground, btRigidBody& chassis, const GameObject& bodyObject,
                   std::vector<PhysicsWheel*> wheelList)
    : chassis(chassis), wheels(std::move(wheelList)) {
    btRaycastVehicle::btVehicleTuning tuning;
    raycaster = std::make_unique<WheelRaycaster>(ground, &chassis);
    recorder = std::make_unique<GroundRecorder>(*raycaster);
    vehicle = std::make_unique<btRaycastVehicle>(tuning, &chassis, recorder.get());
    vehicle->setCoordinateSystem(0, 1, 2);  // x right, y up, z forward
    const glm::vec3 bodyPosition = bodyObject.transform.position();
    const glm::quat toBody = glm::inverse(bodyObject.transform.rotation());
    for (PhysicsWheel* w : wheels) {
        w->rig = this;
        w->slot = static_cast<int>(handed.size());
        w->posedAt = 0;
        const glm::vec3 mount = toBody * (w->gameObject().transform.position() - bodyPosition);
        // Bullet rolls a wheel along up × axle: an axle pointing left rolls it forward.
        btWheelInfo& info = vehicle->addWheel(ToBt(mount), btVector3(0, -1, 0), btVector3(-1, 0, 0),
                                              std::max(w->suspensionDistance, 0.0f),
                                              std::max(w->radius, smallestRadius), tuning, mount.z > 0);
        Tune(info, *w);
        // Bullet's default cap holds up a car, not a loaded truck.
        info.m_maxSuspensionForce = chassis.getMass() * suspensionHeadroom;
        handed.push_back(InputsOf(*w));
    }
    vehicle->resetSuspension();
}

WheelRig::~WheelRig() {
    for (PhysicsWheel* w : wheels) w->rig = nullptr;
}

WheelRig::Handed WheelRig::InputsOf(const PhysicsWheel& w) {
    return {w.radius,
            w.motorTorque,
            w.brakeTorque,
            w.steerAngle,
            w.suspensionDistance,
            w.suspensionStiffness,
            w.suspensionCompression,
            w.suspensionRelaxation,
            w.friction,
            w.rollInfluence,
            w.rollingResistance};
}

bool WheelRig::Same(const Handed& a, const Handed& b) {
    return a.radius == b.radius && a.motorTorque == b.motorTorque && a.brakeTorque == b.brakeTorque &&
           std::abs(a.steerAngle - b.steerAngle) < steerStirs && a.suspensionDistance == b.suspensionDistance &&
           a.suspensionStiffness == b.suspensionStiffness && a.suspensionCompression == b.suspensionCompression &&
           a.suspensionRelaxation == b.suspensionRelaxation && a.friction == b.friction &&
           a.rollInfluence == b.rollInfluence && a.rollingResistance == b.rollingResistance;
}

bool WheelRig::Stirred() const {
    if (!stepped) return true;
    for (size_t i = 0; i < wheels.size(); ++i) {
        const PhysicsWheel& w = *wheels[i];
        if (std::abs(w.motorTorque) > std::max(w.brakeTorque, 0.0f)) return true;  // driven
        if (!Same(handed[i], InputsOf(w))) return true;
    }
    return false;
}

bool WheelRig::StandsOnMoving() const {
    return std::any_of(recorder->ground.begin(), recorder->ground.end(),
                       [](const btCollisionObject* o) { return !o->isStaticObject() && o->isActive(); });
}

bool WheelRig::StandsOn(const btCollisionObject* object) const {
    return std::find(recorder->ground.begin(), recorder->ground.end(), object) != recorder->ground.end();
}

void WheelRig::ForgetGround() { recorder->ground.clear(); }

void WheelRig::ApplyInputs(float dt) {
    recorder->ground.clear();
    for (size_t i = 0; i < wheels.size(); ++i) {
        const PhysicsWheel& w = *wheels[i];
        const int index = static_cast<int>(i);
        handed[i] = InputsOf(w);
        btWheelInfo& info = vehicle->getWheelInfo(index);
        Tune(info, w);
        info.m_rotation = std::remainder(info.m_rotation, glm::two_pi<float>());  // keeps float precision
        const float radius = info.m_wheelsRadius;
        // Bullet drops the brake of a wheel that has drive, so the two torques meet
        // here: a brake at least as strong as the motor holds the wheel with what is
        // left of it, a weaker one takes its share off the drive.
        const float motor = w.motorTorque;
        const float brake = std::max(w.brakeTorque, 0.0f);
        const float net = std::abs(motor) - brake;
        const float drive = net > 0.0f ? std::copysign(net, motor) : 0.0f;
        vehicle->applyEngineForce(drive / radius, index);
        // Bullet's brake is the most friction impulse per step (N·s); a free wheel
        // still loses some to rolling.
        const float rolling = std::max(w.rollingResistance, 0.0f) * info.m_wheelsSuspensionForce * dt;
        vehicle->setBrake(std::max(net < 0.0f ? -net / radius * dt : 0.0f, rolling), index);
        vehicle->setSteeringValue(glm::radians(w.steerAngle), index);
    }
    // The wheels push the chassis before the step, not after it as a world action
    // would: then the velocity read between steps is the one the body moves with,
    // not one that still carries the next step's suspension impulse.
    vehicle->updateVehicle(dt);
    stepped = true;
}

void WheelRig::Prefetch() const {
    ::Prefetch(vehicle.get(), PrefetchFor::writing);
    if (wheels.empty()) return;
    ::Prefetch(&vehicle->getWheelInfo(0), wheels.size() * sizeof(btWheelInfo), PrefetchFor::writing);
    for (const PhysicsWheel* w : wheels) ::Prefetch(w);
}

bool WheelRig::Pose(int slot, WheelPose& pose, unsigned& posedAt) const {
    if (!stepped) return false;
    if (posedAt == moves) return true;
    // Bullet's own wheel transform builds matrices we do not need: the centre hangs
    // along the suspension from its mount, and the turn is steering, then spin.
    const btTransform& chassisPose = chassis.getWorldTransform();
    if (turnAt != moves) {
        chassisTurn = ToGlm(chassisPose.getRotation());
        turnAt = moves;
    }
    const btWheelInfo& info = vehicle->getWheelInfo(slot);
    const btVector3 centre = chassisPose * (info.m_chassisConnectionPointCS +
                                            info.m_wheelDirectionCS * info.m_raycastInfo.m_suspensionLength);
    const glm::quat steer = glm::angleAxis(info.m_steering, glm::vec3(0, 1, 0));
    const glm::quat spin = glm::angleAxis(info.m_rotation, glm::vec3(1, 0, 0));
    pose = {ToGlm(centre), chassisTurn * steer * spin, info.m_raycastInfo.m_isInContact};
    posedAt = moves;
    return true;
}

void WheelRig::ResetSuspension() {
    vehicle->resetSuspension();
    for (int i = 0; i < vehicle->getNumWheels(); ++i) vehicle->getWheelInfo(i).m_deltaRotation = 0;
    Moved();
}
