#pragma once
#include "LaneGap.h"
#include "TrafficDecision.h"
#include "TrafficSettings.h"
#include "TrafficState.h"
#include "WheelSettings.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

#include <glm/glm.hpp>

#include <string>
#include <vector>

class ES_AI_Speed_regulator;
class ES_TrafficLight_Controller;
class ESExtrudePath;
class ES_Path_Type;
class BoxCollider;
class RigidBody;

// The driver of one AI traffic vehicle (root object tagged "TrafficAIVehicle" with a
// rigid body, a collider and the physics wheels of `m_wheelsettings`). Every physics
// step, in this order: ApplyMotor (ending with CarSpeed), ApplySteer, Ai_Behaviour,
// LerpToSteerAngle, CheckRangePointDist, FollowTrafficRules, SpecifyOverTakePath,
// WheelAlignment, ShufflePath. It steers along the nodes of `path`, holds its speed
// under `topspeed` (or `smoothtargetspeed` while `capespeed`), caps or brakes for
// corners, sharp turns, red lights and the traffic vehicle ahead, passes a slower one
// inside overtaking zones along that vehicle's own overtaking nodes, and turns onto
// branch paths by `DecisionIndex`. Trigger volumes act by tag: "TrafficLight",
// "SpeedLimit", "OverTake", "DoNotOverTake".
//
// The rules themselves are TrafficRules (pure functions of the car's situation); this
// component gathers the situation from the scene and applies the decisions to its wheels.
//
// Units: speeds in speed units (m/s × 3.6128316), distances in metres, angles in
// degrees (unsigned, 0 to 180, between vectors), torques in N·m.
//
// Where the level leaves gaps it goes on without them: a vehicle placed by hand without
// a spawner has no vehicle table (it follows and overtakes nobody), a path without
// ES_Path_Type keeps its overtaking side, a node without ESExtrudePath has no branches
// (these two are logged once per vehicle).
// A vehicle that leaves a light's zone while braking for it red lets go of that brake
// (0.5 s later, as when the light turns), so that it cannot stand braking for good.
// An overtaking node that is missing (its vehicle was removed, or the list is shorter
// than the kept node index) ends the overtake and the vehicle steers back to its path.
class ES_AI_Traffic_Controller : public Component, public TrafficSettings, public TrafficState {
public:
    // Settings from the vehicle template besides the tuning of TrafficSettings.
    WheelSettings m_wheelsettings;
    DriveType m_drivetype = DriveType::four;
    Ref<GameObject> path;
    Ref<ES_AI_Speed_regulator> m_speedregulator;
    Ref<GameObject> OverPathParent_Left, OverPathParent_Right;

    // Run-time state besides the values of TrafficState: what it refers to.
    Ref<RigidBody> CarRb;
    std::vector<Ref<GameObject>> nodes;
    Ref<ES_TrafficLight_Controller> m_currenttrafficlight;
    Ref<GameObject> OverPathParentTemp_Left, OverPathParentTemp_Right;
    std::vector<Ref<GameObject>> OverTakeNodes_Path_Left, OverTakeNodes_Path_Right;

    void Start() override;
    void FixedUpdate() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    void ApplyMotor();
    void CarSpeed();
    void ApplySteer();
    void Ai_Behaviour();
    void LerpToSteerAngle();
    void CheckRangePointDist();
    void FollowTrafficRules();
    void OverTake(int index);
    void SpecifyOverTakePath();
    void WheelAlignment();
    void ShufflePath();
    // After 0.5 s of game time lets go of the cap and the brake, whoever asked.
    void ReleaseBrake();
    // Draws a new overtaking side (0 or 1) unless an overtake is in progress.
    void ShuffleOverTakeIndex();

    // The far tier (the spawner moves cars between the tiers): its body turns kinematic,
    // so that trigger volumes still report it and the same rules decide, and the car moves
    // itself along its path by the decided speed, following the car ahead (found in the
    // spawner's lane index, not by rays) with a smooth car-following model. Each returns
    // false when the car cannot change tier (no body).
    bool farTier = false;
    float farSpeed = 0.0f;  // m/s along the heading, in the far tier
    bool GoFar();
    bool GoNear();
    const BoxCollider* Body() const { return body.Get(); }

private:
    void TrafficLightStage();
    void SensorStage();
    // Brakes for the nearest vehicle ahead in the lane that is no traffic car (the
    // player's truck): those are found by the spawner, not by the sensor rays. Where
    // overtaking is allowed it drives round one standing still instead, along points
    // beside it (PassPoint), as it passes a traffic car along that car's overtaking nodes.
    void VehicleAheadStage();
    void PassProgress();
    glm::vec3 PassPoint(int index) const;
    void FarStep();
    // In place of the sensor rays: the car ahead in the lane index becomes the tracked one.
    void LaneLeaderStage();
    void FarMove();
    // Turning left on a yellow or green light, gives way to oncoming traffic and to
    // traffic still crossing the junction, waiting just inside the junction; once its light
    // is red it turns.
    void JunctionStage();
    void TrackedVehicleStage();
    void FollowingRule(const ES_AI_Traffic_Controller& tracked);
    TrafficSituation TrackedSituation(const ES_AI_Traffic_Controller& tracked) const;
    // A rule's effect while it holds (cap, and brake when `brakes`); when it stops
    // holding with its flag set, the flag drops and ReleaseBrake starts.
    void Hold(bool holds, bool& rule, bool brakes);
    // The overtaking node being driven to, or null when there is none on that side.
    GameObject* OverTakeTarget() const;
    bool HasOverTakeSide() const { return S_OvertakePath == "Left" || S_OvertakePath == "Right"; }
    void EndOverTake();
    GameObject* CurrentNode() const;
    ES_AI_Traffic_Controller* TableEntry(int index) const;
    void ReportOnce(bool& reported, const std::string& field) const;

    // Looked up again only when the path or the node changes.
    Ref<GameObject> typedPath;
    Ref<ES_Path_Type> pathType;
    Ref<GameObject> extrudedNode;
    Ref<ESExtrudePath> nodeBranches;
    Ref<BoxCollider> body;
    // The light of the junction the car has driven into, kept until it takes its next path.
    Ref<ES_TrafficLight_Controller> junctionLight;
    Ref<BoxCollider> passedBody;                 // the vehicle being driven round, while overtaking it
    Footprint passedFrom;                        // where it stood when the car set out round it
    bool promoted = false;                       // back under physics since this step: its speed is given to the body
    float leaderGap = 0.0f, leaderSpeed = 0.0f;  // m, m/s, in the far tier
    bool pathTypeReported = false, branchesReported = false, branchReported = false;
};
