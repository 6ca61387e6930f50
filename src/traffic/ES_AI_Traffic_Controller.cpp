/*
 * Drives one traffic car along its path of nodes, either through wheel torque, brake and steering
 * or, far from drivable vehicles, by moving it directly. Each fixed step steers at the current
 * target, then lets rules for corners, lights, vehicles ahead, junctions and the tracked car raise
 * or release the shared flags `Isbraking` and `capespeed`. Each braking rule has its own R_brake
 * flag, so it lets go only of what it set. Under physics the wheels obey the flags on the
 * following step; in the far tier they act at the end of the same step. The spawner supplies the
 * neighbours and switches the tier.
 */
#include "ES_AI_Traffic_Controller.h"

#include "ESExtrudePath.h"
#include "ES_AI_Speed_regulator.h"
#include "ES_Path_Type.h"
#include "ES_SetSpeedLimit.h"
#include "ES_TrafficLight_Controller.h"
#include "LaneGap.h"
#include "LeftTurn.h"
#include "NodeList.h"
#include "OwnComponent.h"
#include "TrafficUnits.h"
#include "engine/DevLog.h"
#include "engine/Engine.h"
#include "engine/TypeTable.h"
#include "physics/BoxCollider.h"
#include "physics/Collider.h"
#include "physics/PhysicsWheel.h"
#include "physics/PhysicsWorld.h"
#include "physics/RaycastHit.h"
#include "physics/RigidBody.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {
using C = ES_AI_Traffic_Controller;
const auto table = TypeTable<C>("ES_AI_Traffic_Controller")
                       .Field("m_wheelsettings", &C::m_wheelsettings)
                       .Field("m_drivetype", &C::m_drivetype)
                       .Field("m_MotorTorque", &C::m_MotorTorque)
                       .Field("m_BrakeTorque", &C::m_BrakeTorque)
                       .Field("m_turnspeed", &C::m_turnspeed)
                       .Field("m_maxsteerangle", &C::m_maxsteerangle)
                       .Field("overTakeSpeed", &C::overTakeSpeed)
                       .Field("overtakingdist", &C::overtakingdist)
                       .Field("distapartovertakenodes", &C::distapartovertakenodes)
                       .Field("overtaketorque", &C::overtaketorque)
                       .Field("smoothtargetspeed", &C::smoothtargetspeed)
                       .Field("mask", &C::mask)
                       .Field("smoothtargetangle", &C::smoothtargetangle)
                       .Field("maxsidedot", &C::maxsidedot)
                       .Field("sharpangle", &C::sharpangle)
                       .Field("sharpanglespeed", &C::sharpanglespeed)
                       .Field("distnaceapartAI", &C::distnaceapartAI)
                       .Field("stoppingdist", &C::stoppingdist)
                       .Field("smoothtargetdist", &C::smoothtargetdist)
                       .Field("startspeed", &C::startspeed)
                       .Field("skinwidth", &C::skinwidth)
                       .Field("frontsensorstartpoint", &C::frontsensorstartpoint)
                       .Field("distanceapart", &C::distanceapart)
                       .Field("path", &C::path)
                       .Field("m_speedregulator", &C::m_speedregulator)
                       .Field("OverPathParent_Left", &C::OverPathParent_Left)
                       .Field("OverPathParent_Right", &C::OverPathParent_Right)
                       .Reading("CarRb", &C::CarRb)
                       .Reading("currentspeed", &C::currentspeed)
                       .Reading("topspeed", &C::topspeed)
                       .Reading("capespeed", &C::capespeed)
                       .Reading("Isbraking", &C::Isbraking)
                       .Reading("ReturnTorque", &C::ReturnTorque)
                       .Reading("nodes", &C::nodes)
                       .Field("currentnode", &C::currentnode)  // a car placed part way along its path
                       .Reading("CheckFowardDir", &C::CheckFowardDir)
                       .Reading("angle", &C::angle)
                       .Reading("targetangle", &C::targetangle)
                       .Reading("DecisionIndex", &C::DecisionIndex)
                       .Reading("currentvehicle", &C::currentvehicle)
                       .Reading("iscollide", &C::iscollide)
                       .Reading("dot", &C::dot)
                       .Reading("sidedot", &C::sidedot)
                       .Reading("m_currenttrafficlight", &C::m_currenttrafficlight)
                       .Reading("doOvertake", &C::doOvertake)
                       .Reading("do_not_overtake", &C::do_not_overtake)
                       .Reading("IsOverTaking", &C::IsOverTaking)
                       .Reading("Inrange", &C::Inrange)
                       .Reading("OverTakeIndex", &C::OverTakeIndex)
                       .Reading("S_OvertakePath", &C::S_OvertakePath)
                       .Reading("OverPathParentTemp_Left", &C::OverPathParentTemp_Left)
                       .Reading("OverPathParentTemp_Right", &C::OverPathParentTemp_Right)
                       .Reading("OverTakeNodes_Path_Left", &C::OverTakeNodes_Path_Left)
                       .Reading("OverTakeNodes_Path_Right", &C::OverTakeNodes_Path_Right)
                       .Reading("currrentovertakenode", &C::currrentovertakenode)
                       .Reading("R_brake_traffic", &C::R_brake_traffic)
                       .Reading("R_brake_closeimpact", &C::R_brake_closeimpact)
                       .Reading("R_brake_lowang", &C::R_brake_lowang)
                       .Reading("R_brake_sharpang", &C::R_brake_sharpang)
                       .Reading("R_brake_body", &C::R_brake_body)
                       .Reading("R_brake_yield", &C::R_brake_yield)
                       .Reading("farTier", &C::farTier)
                       .Reading("farSpeed", &C::farSpeed)
                       .Operation("ReleaseBrake", &C::ReleaseBrake)
                       .Operation("ShuffleOverTakeIndex", &C::ShuffleOverTakeIndex);

constexpr float vehicleAheadReach = 40.0f;  // metres of road ahead a car watches for other vehicles
// Driving round a standing vehicle (m, m/s): the free road it wants in the other lane, how
// far beside the vehicle's side it drives, and the speed below which a vehicle stands.
constexpr float passClearRoad = 80.0f;
constexpr float passBeside = 2.2f;
constexpr float standingSpeed = 0.5f;
constexpr int passPoints = 4;
constexpr float passPointReach = 2.5f;
constexpr float passTouchGap = 0.8f;
constexpr float passOutSpeed = 12.0f;  // speed units, while pulling out from behind it

// The far tier's following model (m, s, m/s²) and the wheelbase its turns assume.
constexpr float farLookAhead = 60.0f;
constexpr float farAcceleration = 2.0f;
constexpr float farComfortBraking = 3.0f;
constexpr float farRuleBraking = 4.0f;
constexpr float farHardestBraking = 8.0f;
constexpr float farMinimumGap = 3.0f;
constexpr float farHeadway = 1.2f;
constexpr float farWheelbase = 2.6f;

// The unsigned angle between two vectors in degrees; 0 when either is zero.
float AngleBetween(const glm::vec3& a, const glm::vec3& b) {
    const float lengths = std::sqrt(glm::dot(a, a) * glm::dot(b, b));
    // Written as a negated test so that NaN lengths also end up here.
    if (!(lengths > 1e-15f)) return 0.0f;
    // Rounding can push the quotient of two parallel vectors just past 1, where acos gives NaN.
    return glm::degrees(std::acos(std::clamp(glm::dot(a, b) / lengths, -1.0f, 1.0f)));
}

template <class Wheels>
void SetMotor(const Wheels& wheels, float torque) {
    for (const auto& w : wheels) {
        if (PhysicsWheel* wheel = w.Get()) wheel->motorTorque = torque;
    }
}

template <class Wheels>
void SetBrake(const Wheels& wheels, float torque) {
    for (const auto& w : wheels) {
        if (PhysicsWheel* wheel = w.Get()) wheel->brakeTorque = torque;
    }
}

// Clears both flags whichever rule set them. A rule that still holds sets them again on its next
// step, so only a brake nobody needs stays off.
Routine ReleaseAfterHalfASecond(ES_AI_Traffic_Controller& vehicle) {
    co_await Wait(0.5f);
    vehicle.capespeed = false;
    vehicle.Isbraking = false;
}

// Puts each mesh on its physics wheel; false at the first missing mesh or wheel. The
// meshes usually share one parent (the vehicle's root), whose frame is worked out once.
bool AlignMeshes(const std::vector<Ref<PhysicsWheel>>& wheels, const std::vector<Ref<GameObject>>& meshes) {
    const GameObject* frameOf = nullptr;
    glm::mat4 toParent(1.0f);
    glm::quat parentTurn(1.0f, 0.0f, 0.0f, 0.0f);
    for (size_t i = 0; i < wheels.size(); ++i) {
        GameObject* mesh = i < meshes.size() ? meshes[i].Get() : nullptr;
        PhysicsWheel* wheel = wheels[i].Get();
        // Wheels earlier in the list have already been placed; the rest keep their old pose.
        if (!mesh || !wheel) return false;
        glm::vec3 position;
        glm::quat rotation;
        wheel->GetWorldPose(position, rotation);
        const GameObject* parent = mesh->parent();
        Transform& t = mesh->transform;
        if (!parent) {
            t.SetLocalPosition(position);
            t.SetLocalRotation(rotation);
            continue;
        }
        const Transform& p = parent->transform;
        if (!parent->parent()) {  // a root: its frame is its own pose and scale
            const glm::quat undo = glm::inverse(p.localRotation());
            // Undoes position, then rotation, then scale, the reverse of how a child's place is
            // built. With an unrotated root at x 10 and scale 2, a wheel at x 12 gets local x 1.
            t.SetLocalPosition((undo * (position - p.localPosition())) / p.localScale());
            t.SetLocalRotation(undo * rotation);
            continue;
        }
        // The inverse matrix is the costly part, so it is kept until a mesh with another parent
        // comes along.
        if (parent != frameOf) {
            frameOf = parent;
            toParent = glm::inverse(p.LocalToWorld());
            parentTurn = glm::inverse(p.rotation());
        }
        t.SetLocalPosition(glm::vec3(toParent * glm::vec4(position, 1.0f)));
        t.SetLocalRotation(parentTurn * rotation);
    }
    return true;
}
}  // namespace

void ES_AI_Traffic_Controller::Start() {
    CarRb = gameObject().GetComponent<RigidBody>();
    body = gameObject().GetComponent<BoxCollider>();
    if (!CarRb) DevLog::Error("ES_AI_Traffic_Controller: {}: CarRb is absent (no RigidBody)", gameObject().Path());
    // The normal torque has to be remembered because overtaking overwrites `m_MotorTorque`.
    ReturnTorque = m_MotorTorque;
    // Drawn once and kept for life: the same index picks the branch at every branching node the
    // car reaches.
    DecisionIndex = static_cast<float>(engine().random.Range(0, 4));
    topspeed = startspeed;
    nodes = NodeListOf(path.Get());
    if (!path) DevLog::Error("ES_AI_Traffic_Controller: {}: path is absent", gameObject().Path());
}

void ES_AI_Traffic_Controller::FixedUpdate() {
    if (farTier) {
        FarStep();
        return;
    }
    // GoNear only switches the body back to physics. The speed is handed over here, before the
    // motor stage, so that CarSpeed already measures the carried-over speed and the car does not
    // start from rest.
    if (promoted) {
        promoted = false;
        if (RigidBody* rb = CarRb.Get()) rb->SetVelocity(transform().forward() * farSpeed);
    }
    // The order matters. This stage measures `currentspeed` for the rules after it and applies the
    // brake decided in the previous step; steering sets `targetangle` before the wheels turn
    // toward it; ShufflePath comes last because it may replace the path and node list the other
    // stages use.
    ApplyMotor();
    ApplySteer();
    Ai_Behaviour();
    LerpToSteerAngle();
    CheckRangePointDist();
    FollowTrafficRules();
    SpecifyOverTakePath();
    WheelAlignment();
    ShufflePath();
}

void ES_AI_Traffic_Controller::OnTriggerEnter(Collider& other) {
    GameObject& volume = other.gameObject();
    if (volume.tag == "TrafficLight") {
        capespeed = true;
        m_currenttrafficlight = volume.GetComponent<ES_TrafficLight_Controller>();
        // Kept after the car leaves the zone, so that JunctionStage can still find the light while
        // the car waits further in. Taking a branch clears it.
        junctionLight = m_currenttrafficlight;
    }
    if (volume.tag == "SpeedLimit") {
        if (auto* limit = volume.GetComponent<ES_SetSpeedLimit>()) {
            startspeed = limit->SpeedLimit;
        } else {
            DevLog::Error("ES_AI_Traffic_Controller: {}: ES_SetSpeedLimit is absent", volume.Path());
        }
    }
    if (volume.tag == "OverTake") doOvertake = true;
    if (volume.tag == "DoNotOverTake") doOvertake = false;
}

void ES_AI_Traffic_Controller::OnTriggerExit(Collider& other) {
    if (other.gameObject().tag != "TrafficLight") return;
    capespeed = false;
    m_currenttrafficlight = nullptr;
    // Only the light's own stage lets go of a red-light brake; a vehicle that slid (or was
    // pushed) out of the zone while braking would otherwise stand braking for good.
    if (R_brake_traffic) {
        ReleaseBrake();
        R_brake_traffic = false;
    }
}

void ES_AI_Traffic_Controller::ApplyMotor() {
    const FrontWheel& front = m_wheelsettings.m_frontwheel;
    const RearWheel& rear = m_wheelsettings.m_rearwheel;
    if (m_drivetype == DriveType::four || m_drivetype == DriveType::front)
        SetMotor(front.m_frontwheelcollider, m_MotorTorque);
    if (m_drivetype == DriveType::four || m_drivetype == DriveType::rear)
        SetMotor(rear.m_rearwheelcollider, m_MotorTorque);
    // Every wheel brakes, whatever the drive type, and the motor torque is not cut meanwhile.
    // Writing 0 when not braking is what frees the wheels.
    const float brake = Isbraking ? m_BrakeTorque : 0.0f;
    SetBrake(front.m_frontwheelcollider, brake);
    SetBrake(rear.m_rearwheelcollider, brake);
    CarSpeed();
}

void ES_AI_Traffic_Controller::CarSpeed() {
    RigidBody* body = CarRb.Get();
    if (!body) return;
    const glm::vec3 velocity = body->velocity();
    const float metresPerSecond = glm::length(velocity);
    currentspeed = metresPerSecond * speedUnitsPerMetrePerSecond;
    const float limit = capespeed ? smoothtargetspeed : topspeed;
    // Scales the whole velocity and so keeps its direction: at 25 with a limit of 20 it is
    // multiplied by 0.8. `currentspeed` keeps the measured 25 for this step's rules. For limits of
    // 0 or more, the division is reached only when the car is moving.
    if (currentspeed > limit) body->SetVelocity(velocity / metresPerSecond * (limit / speedUnitsPerMetrePerSecond));
}

void ES_AI_Traffic_Controller::ApplySteer() {
    // There are two kinds of overtaking: round a standing vehicle by computed points, when
    // `passedBody` is set, and past a traffic car by that car's own overtaking nodes, handled
    // below.
    if (IsOverTaking && passedBody) {
        TrafficSituation situation;
        situation.steerTarget = transform().InverseTransformPoint(PassPoint(currrentovertakenode));
        targetangle = TrafficRules::Steer(situation, *this, targetangle);
        return;
    }
    const GameObject* target = nullptr;
    if (!IsOverTaking) {
        target = CurrentNode();
    } else if (HasOverTakeSide()) {
        target = OverTakeTarget();
        if (!target) {
            // A missing overtaking node ends the manoeuvre, and the car steers for its path again
            // in the same step.
            EndOverTake();
            target = CurrentNode();
        }
    }
    // Without a target the last steering angle is kept.
    if (!target) return;
    TrafficSituation situation;
    situation.steerTarget = transform().InverseTransformPoint(target->transform.position());
    targetangle = TrafficRules::Steer(situation, *this, targetangle);
}

void ES_AI_Traffic_Controller::Ai_Behaviour() {
    const glm::vec3 position = transform().position();
    const glm::vec3 heading = transform().forward();
    if (GameObject* node = CurrentNode()) angle = AngleBetween(heading, node->transform.position() - position);
    const size_t next = static_cast<size_t>(currentnode) + 1;
    if (currentnode >= 0 && next < nodes.size()) {
        // On the last node there is no next one, so the direction from an earlier step stays in
        // use.
        if (GameObject* after = nodes[next].Get()) CheckFowardDir = after->transform.position() - position;
    }
    TrafficSituation situation;
    situation.speed = currentspeed;
    situation.overtaking = IsOverTaking;
    situation.angleToNode = angle;
    situation.angleToNextNode = AngleBetween(heading, CheckFowardDir);
    // The corner rule only caps the speed, while the sharp-angle rule also brakes. Each has its
    // own flag, so one ending is noticed even while the other goes on.
    Hold(TrafficRules::CornerCap(situation, *this), R_brake_lowang, false);
    Hold(TrafficRules::SharpBrake(situation, *this), R_brake_sharpang, true);
}

// Common switch for a rule. While it holds, the flags are set again every step, which outlasts a
// release still pending from another rule. When it ends, `rule` makes the release start once
// instead of on every later step.
void ES_AI_Traffic_Controller::Hold(bool holds, bool& rule, bool brakes) {
    if (holds) {
        if (brakes) Isbraking = true;
        capespeed = true;
        rule = true;
    } else if (rule) {
        // The brake is not off yet: both flags stay set for another half second.
        ReleaseBrake();
        rule = false;
    }
}

void ES_AI_Traffic_Controller::LerpToSteerAngle() {
    // Moves the wheels a fixed share of the remaining angle each step: with a share of 0.1 and a
    // target of 20 degrees they go 0, 2, 3.8. The upper bound of 1 prevents overshooting when
    // `m_turnspeed` is high.
    const float blend = std::clamp(Clock::fixedStep * m_turnspeed, 0.0f, 1.0f);
    for (const auto& w : m_wheelsettings.m_frontwheel.m_frontwheelcollider) {
        if (PhysicsWheel* wheel = w.Get()) wheel->steerAngle += (targetangle - wheel->steerAngle) * blend;
    }
}

void ES_AI_Traffic_Controller::CheckRangePointDist() {
    if (nodes.empty()) return;
    GameObject* node = CurrentNode();
    // A node removed from the level is passed over rather than chased.
    if (node && glm::distance(transform().position(), node->transform.position()) >= distanceapart) return;
    // Wraps round at the end: on a path of five nodes, node 4 is followed by node 0. A negative
    // index also restarts at 0.
    currentnode = currentnode + 1 >= static_cast<int>(nodes.size()) || currentnode < 0 ? 0 : currentnode + 1;
}

void ES_AI_Traffic_Controller::SpecifyOverTakePath() {
    GameObject* current = path.Get();
    // The component is looked up only when the path changes. A null path goes through here every
    // step, so a destroyed path does not leave its old type behind.
    if (typedPath.Get() != current || !current) {
        typedPath = current;
        pathType = current ? current->GetComponent<ES_Path_Type>() : nullptr;
        if (current && !pathType) ReportOnce(pathTypeReported, current->Path() + ": ES_Path_Type");
    }
    const ES_Path_Type* type = pathType.Get();
    if (!type) return;  // kept, as on a path that does not say
    switch (type->m_PathType) {
        case PathType::Right:
            S_OvertakePath = "Right";
            break;
        case PathType::Left:
            S_OvertakePath = "Left";
            break;
        case PathType::Center:
            // Drawn again every step until an overtake begins, then held, so the car cannot change
            // sides halfway past.
            if (!IsOverTaking) OverTakeIndex = engine().random.Range(0, 2);
            S_OvertakePath = OverTakeIndex == 1 ? "Right" : "Left";
            break;
        case PathType::NotSpecified:
            break;
    }
}

void ES_AI_Traffic_Controller::WheelAlignment() {
    const FrontWheel& front = m_wheelsettings.m_frontwheel;
    // An empty mesh list means nothing to align, but a gap in a filled front list also leaves the
    // rear wheels undone for this step.
    if (!front.m_frontwheelmeshes.empty() && !AlignMeshes(front.m_frontwheelcollider, front.m_frontwheelmeshes)) return;
    const RearWheel& rear = m_wheelsettings.m_rearwheel;
    if (!rear.m_rearwheelmeshes.empty()) AlignMeshes(rear.m_rearwheelcollider, rear.m_rearwheelmeshes);
}

void ES_AI_Traffic_Controller::ShufflePath() {
    GameObject* node = CurrentNode();
    if (extrudedNode.Get() != node || !node) {
        extrudedNode = node;
        nodeBranches = node ? OwnComponent<ESExtrudePath>(*node) : nullptr;
        if (node && !nodeBranches) ReportOnce(branchesReported, node->Path() + ": ESExtrudePath");
    }
    const ESExtrudePath* branches = nodeBranches.Get();
    if (!branches || branches->Extrudedpath.empty()) return;
    const auto& list = branches->Extrudedpath;
    // An index beyond the list means going straight on: with two branches, an index of 3 stays on
    // the present path, while 0 or 1 turns off.
    if (DecisionIndex >= 0.0f && DecisionIndex < static_cast<float>(list.size())) {
        if (GameObject* branch = list[static_cast<size_t>(DecisionIndex)].Get()) {
            path = branch;
            currentnode = 0;
            junctionLight = nullptr;  // through the junction
        } else {
            ReportOnce(branchReported, node->Path() + ": ESExtrudePath.Extrudedpath entry");
        }
    }
    // Ordinary nodes return above, so the list is rebuilt only at a branching node. It has to
    // follow the path change, or `currentnode` 0 would point into the old path.
    nodes = NodeListOf(path.Get());
}

void ES_AI_Traffic_Controller::ReleaseBrake() { StartRoutine(ReleaseAfterHalfASecond(*this)); }

void ES_AI_Traffic_Controller::ShuffleOverTakeIndex() {
    if (!IsOverTaking) OverTakeIndex = engine().random.Range(0, 2);
}

GameObject* ES_AI_Traffic_Controller::CurrentNode() const {
    // Null means either an index outside the list or a node destroyed since the list was made;
    // callers handle both alike.
    if (currentnode < 0 || currentnode >= static_cast<int>(nodes.size())) return nullptr;
    return nodes[static_cast<size_t>(currentnode)].Get();
}

void ES_AI_Traffic_Controller::ReportOnce(bool& reported, const std::string& field) const {
    if (reported) return;
    reported = true;
    DevLog::Error("ES_AI_Traffic_Controller: {}: {} is absent", gameObject().Path(), field);
}

void ES_AI_Traffic_Controller::FollowTrafficRules() {
    // The sensors come before the tracked-car stage, which uses the `currentvehicle` and
    // `iscollide` they set. The vehicle stage also comes before it, because a pass started there
    // must already show in `passedBody`.
    TrafficLightStage();
    SensorStage();
    VehicleAheadStage();
    JunctionStage();
    TrackedVehicleStage();
}

void ES_AI_Traffic_Controller::TrafficLightStage() {
    const ES_TrafficLight_Controller* light = m_currenttrafficlight.Get();
    if (!light) return;
    TrafficSituation situation;
    situation.inLightZone = true;
    situation.lightPhase = light->mincounter;
    situation.lightDistance = glm::distance(transform().position(), light->transform().position());
    // If neither the red rule nor the go rule applies, nothing changes and the car keeps braking
    // or rolling as before.
    if (TrafficRules::RedBrake(situation, *this)) {
        R_brake_traffic = true;
        Isbraking = true;
        capespeed = true;
    } else if (TrafficRules::LightGo(situation)) {
        // The cap goes at once, but a car held by the red light keeps both its brake and
        // `R_brake_traffic`'s release to ReleaseBrake's delay.
        capespeed = false;
        if (R_brake_traffic) {
            ReleaseBrake();
            R_brake_traffic = false;
        }
    }
}

void ES_AI_Traffic_Controller::SensorStage() {
    const Transform& t = transform();
    const glm::quat rotation = t.rotation();
    const glm::vec3 heading = rotation * glm::vec3(0, 0, 1);
    const glm::vec3 right = rotation * glm::vec3(1, 0, 0);
    const glm::vec3 up = rotation * glm::vec3(0, 1, 0);
    const glm::vec3 origin = t.position() + heading * frontsensorstartpoint.z + up * frontsensorstartpoint.y;
    // Three parallel rays, from the middle, the right and the left, so that a car only partly in
    // front is still met.
    const glm::vec3 origins[] = {origin, origin + right * skinwidth, origin - right * skinwidth};
    RaycastHit hits[3];
    bool found[3];
    engine().Service<PhysicsWorld>().RaycastParallel(origins, 3, heading, smoothtargetdist, hits, found, mask);
    ES_AI_Speed_regulator* spawner = m_speedregulator.Get();
    for (int ray = 0; ray < 3; ++ray) {
        iscollide = found[ray];
        if (!iscollide || !spawner) continue;
        const GameObject* body = hits[ray].bodyObject();
        // A hit yields a body, not a slot, so the table is searched for a car standing at exactly
        // that body's position.
        const int vehicle = body ? spawner->VehicleAt(body->transform.position(), this) : -1;
        // A ray that meets no table car leaves the index alone, so the car goes on tracking the
        // last one it met.
        if (vehicle >= 0) currentvehicle = vehicle;
    }
}

void ES_AI_Traffic_Controller::VehicleAheadStage() {
    // First, because it may finish or drop a pass, and the rest of the stage depends on
    // `passedBody`.
    PassProgress();
    const ES_AI_Speed_regulator* spawner = m_speedregulator.Get();
    const BoxCollider* box = body.Get();
    TrafficSituation situation;
    situation.speed = currentspeed;
    situation.overtaking = IsOverTaking;
    situation.inOvertakeZone = doOvertake;
    situation.inLightZone = static_cast<bool>(m_currenttrafficlight);
    const BoxCollider* ahead = nullptr;
    if (spawner && box) {
        const Footprint mine = ES_AI_Speed_regulator::FootprintOf(*box);
        ahead = spawner->OtherVehicleAhead(mine, vehicleAheadReach, situation.bodyGap);
        // The vehicle it drives round still stops it short of touching it.
        if (ahead && ahead == passedBody.Get() && situation.bodyGap >= passTouchGap) {
            // Looks again without the passed vehicle, so a second one further on can still brake
            // the car. The gap is overwritten with that vehicle's, or with infinity.
            ahead = spawner->OtherVehicleAhead(mine, vehicleAheadReach, situation.bodyGap, ahead);
        }
        situation.hasBodyAhead = ahead != nullptr;
        // The search for oncoming cars is made only where a pass could start: close behind the
        // vehicle and inside an overtaking zone.
        if (ahead && situation.bodyGap < TrafficRules::passBodyReach && doOvertake) {
            const RigidBody* rb = ahead->gameObject().GetComponent<RigidBody>();
            situation.bodyStanding = !rb || glm::length(rb->velocity()) < standingSpeed;
            // The other lane beside the vehicle, from here on.
            Footprint lane = mine;
            const float side = S_OvertakePath == "Right" ? 1.0f : -1.0f;
            // Moves the searched strip sideways into the other lane: for a vehicle of half width
            // 1.25 that is 1.25 + 2.2 + 1 = 4.45 m. The strip is 5 m wide and starts level with
            // the car.
            lane.centre +=
                mine.right * (side * (ES_AI_Speed_regulator::FootprintOf(*ahead).halfWidth + passBeside + 1.0f));
            lane.halfWidth = 2.5f;
            situation.oncomingFree = situation.bodyStanding && spawner->OncomingFree(lane, passClearRoad);
        }
    }
    // `ahead` is dereferenced below without a test, so this rule must be true only when
    // `hasBodyAhead` is.
    if (TrafficRules::StartPassBody(situation)) {
        passedBody = const_cast<BoxCollider*>(ahead);
        // A copy of where the vehicle stood: the points to drive round stay fixed even if it moves
        // off.
        passedFrom = ES_AI_Speed_regulator::FootprintOf(*ahead);
        IsOverTaking = true;
        currrentovertakenode = 0;
        if (R_brake_body) {
            // The early return below skips the Hold that would otherwise end this brake, so it is
            // released by hand.
            ReleaseBrake();
            R_brake_body = false;
        }
        return;
    }
    Hold(TrafficRules::BodyBrake(situation), R_brake_body, true);
}

void ES_AI_Traffic_Controller::PassProgress() {
    if (!passedBody) return;
    // TrackedVehicleStage clears `IsOverTaking` when the tracked car is in a light zone; the pass
    // is then given up here on the next step.
    if (!IsOverTaking) {  // the overtake was called off
        passedBody = nullptr;
        return;
    }
    // Round a standing vehicle slowly, whatever limit the zone has, and slower still while
    // pulling out from behind it.
    topspeed = std::min({startspeed, smoothtargetspeed, currrentovertakenode < 1 ? passOutSpeed : smoothtargetspeed});
    if (glm::distance(transform().position(), PassPoint(currrentovertakenode)) >= passPointReach) return;
    if (currrentovertakenode + 1 >= passPoints) {
        EndOverTake();  // round it
        // The pass had lowered the limit, so it is restored here along with the end of the pass.
        topspeed = startspeed;
    } else {
        ++currrentovertakenode;
    }
}

glm::vec3 ES_AI_Traffic_Controller::PassPoint(int index) const {
    const Footprint& f = passedFrom;
    // Out beside it, along it, back in ahead of it: on the side the car's path overtakes.
    const float side = S_OvertakePath == "Right" ? 1.0f : -1.0f;
    // For a vehicle of half width 1.25 and half length 3, passed on the right, this is 3.45. The
    // four points then lie at -2, 6, 13 and 21 m along it, and 3.45, 3.45, 1.725 and 0 m out.
    const float beside = side * (f.halfWidth + passBeside);
    const float along[passPoints] = {-f.halfLength + 1.0f, f.halfLength + 3.0f, f.halfLength + 10.0f,
                                     f.halfLength + 18.0f};
    const float out[passPoints] = {1.0f, 1.0f, 0.5f, 0.0f};
    const int i = std::clamp(index, 0, passPoints - 1);
    const glm::vec3 p = f.centre + f.forward * along[i] + f.right * (beside * out[i]);
    // Uses the car's own height, so the distance test in PassProgress is not thrown off by a
    // higher or lower vehicle centre.
    return {p.x, transform().position().y, p.z};
}

void ES_AI_Traffic_Controller::JunctionStage() {
    const bool inZone = static_cast<bool>(m_currenttrafficlight);
    // Outside the zone the remembered light still serves, since the waiting point may lie beyond
    // it.
    const ES_TrafficLight_Controller* light = inZone ? m_currenttrafficlight.Get() : junctionLight.Get();
    const ES_AI_Speed_regulator* spawner = m_speedregulator.Get();
    // Where the path ends tells whether the car is going to turn left.
    const GameObject* end = nodes.empty() ? nullptr : nodes.back().Get();
    TrafficSituation situation;
    situation.speed = currentspeed;
    if (light && spawner && end) {
        situation.inLightZone = true;
        situation.lightPhase = light->mincounter;
        const bool go = TrafficRules::LightGo(situation);
        const Transform& t = transform();
        const glm::vec3 position = t.position();
        const Transform& l = light->transform();
        const LeftTurn turn{l.position(), l.forward(), l.right()};
        const glm::vec3 waitPoint = turn.stopLine + turn.forward * LeftTurn::waitInside;
        // Signed distance along the approach: positive before the waiting point, negative once
        // past it, however far the car is to the side.
        const float toWait = glm::dot(waitPoint - position, turn.forward);
        // Past the line it waits on while its light lets it go; on red it turns. Once past
        // its waiting point it has set out and turns whatever comes.
        if (go && toWait > 0.0f && LeftTurn::TurnsLeft(position, t.right(), end->transform.position())) {
            situation.junctionAhead = true;
            situation.junctionDistance = toWait;
            // Farther out it would not wait yet: the traffic is looked at only near the line.
            situation.junctionConflict = toWait < stoppingdist && spawner->AnyInTheWay(turn, this);
        }
    }
    // Reached with an empty situation too when the light, spawner or path end is missing, so that
    // a yield brake can still be released.
    Hold(TrafficRules::YieldBrake(situation, *this), R_brake_yield, true);
}

void ES_AI_Traffic_Controller::TrackedVehicleStage() {
    const ES_AI_Traffic_Controller* tracked = TableEntry(currentvehicle);
    if (!tracked || tracked == this) return;
    do_not_overtake = static_cast<bool>(tracked->m_currenttrafficlight);
    const Transform& other = tracked->transform();
    const glm::quat rotation = other.rotation();
    const glm::vec3 offset = transform().position() - other.position();
    // Measured in the tracked car's frame: 8 m behind it gives -8, and a positive `sidedot` means
    // to its right.
    dot = glm::dot(offset, rotation * glm::vec3(0, 0, 1));
    sidedot = glm::dot(offset, rotation * glm::vec3(1, 0, 0));
    // Left out while overtaking, since the car must close up on the one it passes.
    if (!IsOverTaking) FollowingRule(*tracked);
    // Going further would replace the slow limit of the pass and look for overtaking nodes that it
    // does not use.
    if (passedBody) return;  // driving round a standing vehicle (PassProgress sets its limit)
    TrafficSituation situation;
    situation.overtaking = IsOverTaking;
    topspeed = TrafficRules::CruiseLimit(situation, *this);
    // Set on every step, so the normal torque returns as soon as the overtake is over.
    m_MotorTorque = IsOverTaking ? overtaketorque : ReturnTorque;
    if (do_not_overtake) {
        IsOverTaking = false;
    } else {
        OverTake(currentvehicle);
    }
}

TrafficSituation ES_AI_Traffic_Controller::TrackedSituation(const ES_AI_Traffic_Controller& tracked) const {
    TrafficSituation situation;
    situation.overtaking = IsOverTaking;
    situation.hasLeader = true;
    situation.leaderDot = dot;
    situation.leaderSideDot = sidedot;
    // Both distances come from the tracked car's settings, not this car's, so a vehicle that needs
    // more room can ask for it from those behind.
    situation.leaderFollowDistance = tracked.distnaceapartAI;
    situation.leaderOvertakingDistance = tracked.overtakingdist;
    situation.leaderInLightZone = do_not_overtake;
    // Worked out in OverTake, so FollowingRule, which runs earlier, sees the value from a previous
    // step.
    situation.roadFreeAheadOfLeader = Inrange;
    situation.inOvertakeZone = doOvertake;
    situation.sensorHit = iscollide;
    const auto& front = m_wheelsettings.m_frontwheel.m_frontwheelcollider;
    const PhysicsWheel* firstWheel = front.empty() ? nullptr : front.front().Get();
    // Without a front wheel it cannot be steering straight; in the far tier the wheels stand
    // still and the car steers at its target angle.
    situation.steerAngle = farTier      ? targetangle
                           : firstWheel ? firstWheel->steerAngle
                                        : std::numeric_limits<float>::infinity();
    return situation;
}

void ES_AI_Traffic_Controller::FollowingRule(const ES_AI_Traffic_Controller& tracked) {
    Hold(TrafficRules::FollowBrake(TrackedSituation(tracked), *this), R_brake_closeimpact, true);
}

void ES_AI_Traffic_Controller::OverTake(int index) {
    const ES_AI_Traffic_Controller* tracked = TableEntry(index);
    if (!tracked) return;
    const ES_AI_Speed_regulator* theirs = tracked->m_speedregulator.Get();
    const ES_AI_Traffic_Controller* ahead = theirs ? theirs->Entry(tracked->currentvehicle) : nullptr;
    const glm::vec3 aheadPosition = ahead ? ahead->transform().position() : glm::vec3(0.0f);
    Inrange = index == 0 || glm::distance(tracked->transform().position(), aheadPosition) > tracked->overtakingdist;

    if (TrafficRules::StartOvertake(TrackedSituation(*tracked))) {
        // FollowingRule is not called while overtaking, so its brake would stay on unless released
        // here.
        if (R_brake_closeimpact) {
            ReleaseBrake();
            R_brake_closeimpact = false;
        }
        IsOverTaking = true;
        // Copied when the overtake starts, so the nodes being followed do not change if the car
        // begins to track another one on the way.
        OverPathParentTemp_Left = tracked->OverPathParent_Left;
        OverPathParentTemp_Right = tracked->OverPathParent_Right;
        OverTakeNodes_Path_Left = NodeListOf(OverPathParentTemp_Left.Get());
        OverTakeNodes_Path_Right = NodeListOf(OverPathParentTemp_Right.Get());
    }
    if (!IsOverTaking || !HasOverTakeSide()) return;
    const GameObject* target = OverTakeTarget();
    if (!target) {
        EndOverTake();
        return;
    }
    if (glm::distance(transform().position(), target->transform.position()) >= distapartovertakenodes) return;
    const auto& list = S_OvertakePath == "Left" ? OverTakeNodes_Path_Left : OverTakeNodes_Path_Right;
    // With three nodes, reaching index 2 ends the overtake; reaching 0 or 1 moves on to the next.
    if (currrentovertakenode + 1 >= static_cast<int>(list.size())) {
        EndOverTake();  // complete
    } else {
        ++currrentovertakenode;
    }
}

GameObject* ES_AI_Traffic_Controller::OverTakeTarget() const {
    const auto& list = S_OvertakePath == "Left" ? OverTakeNodes_Path_Left : OverTakeNodes_Path_Right;
    if (currrentovertakenode < 0 || currrentovertakenode >= static_cast<int>(list.size())) return nullptr;
    return list[static_cast<size_t>(currrentovertakenode)].Get();
}

// Serves both kinds of overtaking. The index returns to 0 because they share it.
void ES_AI_Traffic_Controller::EndOverTake() {
    IsOverTaking = false;
    currrentovertakenode = 0;
    passedBody = nullptr;
}

ES_AI_Traffic_Controller* ES_AI_Traffic_Controller::TableEntry(int index) const {
    const ES_AI_Speed_regulator* spawner = m_speedregulator.Get();
    return spawner ? spawner->Entry(index) : nullptr;
}

bool ES_AI_Traffic_Controller::GoFar() {
    RigidBody* rb = CarRb.Get();
    // Both are needed in the far tier: the body to come back under physics, the box to see the
    // road. Without them the car stays near.
    if (!rb || !body) return false;
    const glm::vec3 v = rb->velocity();
    // Keeps only the forward part: 10 m/s at 30 degrees to the heading becomes 8.66, and rolling
    // backwards becomes 0.
    farSpeed = std::max(0.0f, glm::dot(v, transform().forward()));
    rb->isKinematic = true;
    farTier = true;
    return true;
}

bool ES_AI_Traffic_Controller::GoNear() {
    RigidBody* rb = CarRb.Get();
    if (!rb) return false;
    rb->isKinematic = false;
    farTier = false;
    // Tells the next FixedUpdate to give the body its speed.
    promoted = true;
    return true;
}

void ES_AI_Traffic_Controller::FarStep() {
    // Done first, because the rules below read `currentspeed` and there is no motor stage to
    // measure it.
    currentspeed = farSpeed * speedUnitsPerMetrePerSecond;
    ApplySteer();
    Ai_Behaviour();
    CheckRangePointDist();
    TrafficLightStage();
    // Takes the place of the sensor rays: it finds the car ahead in the spawner's lane index.
    LaneLeaderStage();
    VehicleAheadStage();
    JunctionStage();
    TrackedVehicleStage();
    SpecifyOverTakePath();
    ShufflePath();
    // Last, so the brake, limit and steering angle decided above act within this step.
    FarMove();
}

void ES_AI_Traffic_Controller::LaneLeaderStage() {
    const ES_AI_Speed_regulator* spawner = m_speedregulator.Get();
    const BoxCollider* box = body.Get();
    // Reset every step, so a leader that has turned off or been destroyed does not go on slowing
    // the car.
    leaderGap = std::numeric_limits<float>::infinity();
    leaderSpeed = 0.0f;
    iscollide = false;
    if (!spawner || !box) return;
    const int ahead = spawner->CarAhead(ES_AI_Speed_regulator::FootprintOf(*box), this, farLookAhead, leaderGap);
    const ES_AI_Traffic_Controller* leader = spawner->Entry(ahead);
    if (!leader) return;
    leaderSpeed = leader->currentspeed / speedUnitsPerMetrePerSecond;
    // What the rays would have seen: the car ahead within their reach becomes the tracked one.
    iscollide = leaderGap < frontsensorstartpoint.z + smoothtargetdist;
    if (iscollide) currentvehicle = ahead;
}

void ES_AI_Traffic_Controller::FarMove() {
    const float dt = Clock::fixedStep;
    const float limit = (capespeed ? smoothtargetspeed : topspeed) / speedUnitsPerMetrePerSecond;
    // The limit holds at once, as CarSpeed holds it under physics.
    const float v = std::min(farSpeed, std::max(limit, 0.0f));
    // Intelligent-driver following: free-road acceleration toward the limit, less the
    // interaction with the car ahead; braking rules brake at least as hard as the wheels do.
    float a = farAcceleration * (1.0f - std::pow(v / std::max(limit, 0.1f), 4.0f));
    if (std::isfinite(leaderGap)) {
        const float closing = v - leaderSpeed;
        // At 10 m/s behind a car doing 5, the wanted gap is 3 + 12 + 10.2 = 25.2 m. With 30 m free
        // the ratio is 0.84, which takes off about 1.4 m/s².
        const float wanted =
            farMinimumGap + v * farHeadway + v * closing / (2.0f * std::sqrt(farAcceleration * farComfortBraking));
        // A leader pulling away fast can make the wanted gap negative; without the lower bound,
        // squaring would turn that into braking.
        const float ratio = std::max(wanted, 0.0f) / std::max(leaderGap, 0.1f);
        a -= farAcceleration * ratio * ratio;
    }
    // The smaller value wins, so harder braking for a close leader is not softened to 4.
    if (Isbraking) a = std::min(a, -farRuleBraking);
    farSpeed = std::clamp(v + std::max(a, -farHardestBraking) * dt, 0.0f, std::max(limit, 0.0f));
    // The heading turns as a car's would with its front wheels at the steered angle (a
    // bicycle's turn), level on the road.
    Transform& t = transform();
    const glm::vec3 was = t.forward();
    // Yaw is 0 facing +z and grows toward +x, matching the sine and cosine below. At 10 m/s with
    // 10 degrees of steer the heading turns about 0.68 rad, or 39 degrees, a second; at rest it
    // does not turn.
    const float yaw = std::atan2(was.x, was.z) + farSpeed * std::tan(glm::radians(targetangle)) / farWheelbase * dt;
    const glm::vec3 forward{std::sin(yaw), 0.0f, std::cos(yaw)};
    t.SetPosition(t.position() + forward * farSpeed * dt);
    t.SetRotation(glm::angleAxis(yaw, glm::vec3(0, 1, 0)));
}
