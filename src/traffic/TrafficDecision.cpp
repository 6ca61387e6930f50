/*
 * Maps what a car knows to the rules that hold for it. DecideTraffic evaluates each rule
 * separately and ranks none, so several flags can be set at once and weighing them is left to the
 * caller. No state is kept between calls.
 */
#include "TrafficDecision.h"

#include "TrafficUnits.h"

#include <cmath>

namespace TrafficRules {

float Steer(const TrafficSituation& s, const TrafficSettings& settings, float kept) {
    const float length = glm::length(s.steerTarget);
    // x / length is the sine of the bearing: a target at (3, 0, 4) gives 0.6, so a 30 degree
    // maximum steers 18 degrees right. A zero target would divide by zero and returns `kept`.
    return length > 0.0f ? s.steerTarget.x / length * settings.m_maxsteerangle : kept;
}

bool CornerCap(const TrafficSituation& s, const TrafficSettings& settings) {
    return s.angleToNode > settings.smoothtargetangle && s.speed > settings.smoothtargetspeed && !s.overtaking;
}

bool SharpBrake(const TrafficSituation& s, const TrafficSettings& settings) {
    return s.angleToNextNode > settings.sharpangle && s.speed > settings.sharpanglespeed && !s.overtaking;
}

bool RedBrake(const TrafficSituation& s, const TrafficSettings& settings) {
    // The zone test is needed because lightPhase defaults to 0, which is also red.
    return s.inLightZone && s.lightPhase == 0.0f && s.lightDistance < settings.stoppingdist;
}

bool LightGo(const TrafficSituation& s) { return s.inLightZone && (s.lightPhase == 1.0f || s.lightPhase == 2.0f); }

bool FollowBrake(const TrafficSituation& s, const TrafficSettings& settings) {
    if (!s.hasLeader || s.overtaking) return false;
    // Only behind (or level with) the tracked car: a car that has got ahead of the one it
    // tracks would otherwise wait for a car behind it whenever its sensors saw anything,
    // and the two (and whoever queues behind) stood for good.
    if (s.leaderDot >= 0.1f) return false;
    const bool sameLane = std::abs(s.leaderSideDot) < settings.maxsidedot;
    const bool seenAhead = s.sensorHit && s.steerAngle < followSteerLimit;
    return std::abs(s.leaderDot) < s.leaderFollowDistance && (sameLane || seenAhead);
}

float BodyBrakeGap(float speed) {
    const float metresPerSecond = speed / speedUnitsPerMetrePerSecond;
    // Standing gap plus stopping distance: at 10 m/s that is 4 + 100 / 8 = 16.5 m.
    return standingGap + metresPerSecond * metresPerSecond / (2.0f * plannedDeceleration);
}

bool BodyBrake(const TrafficSituation& s) { return s.hasBodyAhead && s.bodyGap < BodyBrakeGap(s.speed); }

bool YieldBrake(const TrafficSituation& s, const TrafficSettings& settings) {
    // It brakes to stand at its waiting point, not wherever it first sees the conflict.
    return s.junctionAhead && s.junctionConflict && s.junctionDistance < settings.stoppingdist &&
           s.junctionDistance < BodyBrakeGap(s.speed);
}

// `overtaking` is not tested, so this can stay true during a pass.
bool StartOvertake(const TrafficSituation& s) {
    return s.hasLeader && !s.leaderInLightZone && s.inOvertakeZone && s.roadFreeAheadOfLeader && s.leaderDot < 0.0f &&
           std::abs(s.leaderSideDot) < overtakeSideReach && std::abs(s.leaderDot) < s.leaderOvertakingDistance;
}

// Unlike StartOvertake this is false once the car is overtaking, so it marks only the start.
bool StartPassBody(const TrafficSituation& s) {
    return s.hasBodyAhead && s.bodyStanding && s.bodyGap < passBodyReach && s.inOvertakeZone && !s.inLightZone &&
           !s.overtaking && s.oncomingFree;
}

float CruiseLimit(const TrafficSituation& s, const TrafficSettings& settings) {
    return s.overtaking ? settings.overTakeSpeed : settings.startspeed;
}

}  // namespace TrafficRules

TrafficDecision DecideTraffic(const TrafficSituation& situation, const TrafficSettings& settings) {
    using namespace TrafficRules;
    TrafficDecision d;
    // No earlier angle is known here, so a zero steerTarget yields 0; a caller holding one can
    // pass it to Steer itself.
    d.steer = Steer(situation, settings, 0.0f);
    d.cornerCap = CornerCap(situation, settings);
    d.sharpBrake = SharpBrake(situation, settings);
    d.redBrake = RedBrake(situation, settings);
    d.lightGo = LightGo(situation);
    d.followBrake = FollowBrake(situation, settings);
    d.bodyBrake = BodyBrake(situation);
    d.yieldBrake = YieldBrake(situation, settings);
    d.startOvertake = StartOvertake(situation);
    d.startPassBody = StartPassBody(situation);
    d.cruiseLimit = CruiseLimit(situation, settings);
    return d;
}
