#pragma once
#include "TrafficSettings.h"

#include <glm/glm.hpp>

// What one AI traffic car knows when it decides a step: where it is on its path, the
// vehicles ahead of it, the light and the zone it is in. Speeds in speed units, distances
// in metres, angles in degrees.
struct TrafficSituation {
    float speed = 0.0f;
    bool overtaking = false;
    glm::vec3 steerTarget{0.0f};  // the node steered to, in the car's frame (x right, z ahead); zero: none
    float angleToNode = 0.0f;     // between the heading and the direction to the current node
    float angleToNextNode = 0.0f;

    bool inLightZone = false;
    float lightPhase = 0.0f;  // 0 red, 1 yellow, 2 green
    float lightDistance = 0.0f;

    // The traffic car the car tracks: its offset from that car along and across that
    // car's heading, and what that car says about following and passing it.
    bool hasLeader = false;
    float leaderDot = 0.0f, leaderSideDot = 0.0f;
    float leaderFollowDistance = 20.0f;      // its distnaceapartAI
    float leaderOvertakingDistance = 15.0f;  // its overtakingdist
    bool leaderInLightZone = false;
    bool roadFreeAheadOfLeader = false;
    bool sensorHit = false;   // the last front sensor ray hit something
    float steerAngle = 0.0f;  // of the first front wheel, signed

    bool inOvertakeZone = false;

    // The nearest vehicle ahead in the car's lane that is no traffic car (the player's
    // truck): the free road from the car's front to that vehicle's back.
    bool hasBodyAhead = false;
    float bodyGap = 0.0f;
    bool bodyStanding = false;  // that vehicle stands still
    bool oncomingFree = false;  // no traffic comes the other way along the passing lane

    // A junction the car is about to enter without a green, and whether cross traffic
    // (or oncoming traffic, when the car turns left) is in its way.
    bool junctionAhead = false;
    float junctionDistance = 0.0f;  // to the point where it waits
    bool junctionConflict = false;
};

// The decided step: the steer angle to move toward and which rules hold their effect.
// Each rule that holds caps the speed at smoothtargetspeed; all but the corner rule brake.
struct TrafficDecision {
    float steer = 0.0f;          // degrees; kept when steerTarget is zero
    bool cornerCap = false;      // the current node lies off the heading at speed
    bool sharpBrake = false;     // the node after it turns sharply at speed
    bool redBrake = false;       // a red light within stoppingdist
    bool lightGo = false;        // a yellow or green light: the zone's cap is lifted
    bool followBrake = false;    // close behind the tracked traffic car
    bool bodyBrake = false;      // closing on a vehicle that is no traffic car
    bool yieldBrake = false;     // giving way at a junction
    bool startOvertake = false;  // passing the tracked car may start (or go on)
    bool startPassBody = false;  // driving round the vehicle standing ahead may start
    float cruiseLimit = 0.0f;    // the limit when no cap holds
};

// The rules of the traffic, each a pure function of the situation and the settings.
namespace TrafficRules {
// A free-road gap a car keeps to a vehicle standing ahead, and the deceleration it plans
// with (m/s²) when it closes on one.
inline constexpr float standingGap = 4.0f;
inline constexpr float plannedDeceleration = 4.0f;
inline constexpr float overtakeSideReach = 10.0f;  // |sidedot| within which an overtake may start
inline constexpr float followSteerLimit = 15.0f;   // degrees

float Steer(const TrafficSituation& s, const TrafficSettings& settings, float kept);
bool CornerCap(const TrafficSituation& s, const TrafficSettings& settings);
bool SharpBrake(const TrafficSituation& s, const TrafficSettings& settings);
bool RedBrake(const TrafficSituation& s, const TrafficSettings& settings);
bool LightGo(const TrafficSituation& s);
bool FollowBrake(const TrafficSituation& s, const TrafficSettings& settings);
// The gap below which a car going `speed` brakes for a vehicle ahead that is no traffic car.
float BodyBrakeGap(float speed);
bool BodyBrake(const TrafficSituation& s);
bool YieldBrake(const TrafficSituation& s, const TrafficSettings& settings);
bool StartOvertake(const TrafficSituation& s);
// Where overtaking is allowed, a car close behind a vehicle that is no traffic car and
// stands still (the player's truck parked on the lane) drives round it, as it would pass
// a traffic car, when nothing comes the other way; never at a light.
inline constexpr float passBodyReach = 15.0f;  // metres of free road behind it within which a pass starts
bool StartPassBody(const TrafficSituation& s);
float CruiseLimit(const TrafficSituation& s, const TrafficSettings& settings);
}  // namespace TrafficRules

// Every rule at once, for a car whose situation is known whole at the start of its step.
TrafficDecision DecideTraffic(const TrafficSituation& situation, const TrafficSettings& settings);
