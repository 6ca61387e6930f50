#pragma once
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
class ES_AI_Traffic_Controller : public Component {
public:
    // Settings, from the vehicle template.
    WheelSettings m_wheelsettings;
    DriveType m_drivetype = DriveType::four;
    float m_MotorTorque = 0.0f;
    float m_BrakeTorque = 0.0f;
    float m_turnspeed = 0.0f;
    float m_maxsteerangle = 0.0f;
    float overTakeSpeed = 0.0f;
    float overtakingdist = 15.0f;
    float distapartovertakenodes = 3.0f;
    float overtaketorque = 0.0f;
    float smoothtargetspeed = 25.0f;
    int mask = 0;  // layer mask of what the front sensors hit
    float smoothtargetangle = 10.0f;
    float maxsidedot = 5.0f;
    float sharpangle = 25.0f;
    float sharpanglespeed = 10.0f;
    float distnaceapartAI = 20.0f;
    float stoppingdist = 15.0f;
    float smoothtargetdist = 10.0f;
    float startspeed = 0.0f;
    float skinwidth = 3.0f;
    glm::vec3 frontsensorstartpoint{0.0f, 0.0f, 3.5f};  // z ahead, y up; x unused
    float distanceapart = 0.0f;
    Ref<GameObject> path;
    Ref<ES_AI_Speed_regulator> m_speedregulator;
    Ref<GameObject> OverPathParent_Left, OverPathParent_Right;

    // Run-time state.
    Ref<RigidBody> CarRb;
    float currentspeed = 0.0f;
    float topspeed = 0.0f;
    bool capespeed = false;
    bool Isbraking = false;
    float ReturnTorque = 0.0f;
    std::vector<Ref<GameObject>> nodes;
    int currentnode = 0;
    glm::vec3 CheckFowardDir{0.0f};
    float angle = 0.0f;
    float targetangle = 0.0f;
    float DecisionIndex = 0.0f;
    int currentvehicle = 0;
    bool iscollide = false;
    float dot = 0.0f;
    float sidedot = 0.0f;
    Ref<ES_TrafficLight_Controller> m_currenttrafficlight;
    bool doOvertake = false;
    bool do_not_overtake = false;
    bool IsOverTaking = false;
    bool Inrange = false;
    int OverTakeIndex = 0;
    std::string S_OvertakePath;
    Ref<GameObject> OverPathParentTemp_Left, OverPathParentTemp_Right;
    std::vector<Ref<GameObject>> OverTakeNodes_Path_Left, OverTakeNodes_Path_Right;
    int currrentovertakenode = 0;
    bool R_brake_traffic = false;
    bool R_brake_closeimpact = false;
    bool R_brake_lowang = false;
    bool R_brake_sharpang = false;

    static constexpr float overtakeSideReach = 10.0f;  // |sidedot| within which an overtake may start
    static constexpr float followSteerLimit = 15.0f;   // degrees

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

private:
    void TrafficLightStage();
    void SensorStage();
    void TrackedVehicleStage();
    void FollowingRule(const ES_AI_Traffic_Controller& tracked);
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
    bool pathTypeReported = false, branchesReported = false, branchReported = false;
};
