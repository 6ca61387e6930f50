// The traffic's decision on a table of situations: free road, a leader near and far, a
// vehicle standing ahead, red and yellow lights at each distance, zone limits,
// overtaking allowed and forbidden, giving way at a junction.
#include "traffic/TrafficDecision.h"
#include "traffic/TrafficUnits.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>

namespace {

// Feeds hand-built situations to DecideTraffic and checks which rules answer. The builders start
// from FreeRoad and change the few fields their rule reads, so a flag that appears comes from
// those fields. The big table folds the separate rule flags into cap, brake and overtake through
// Caps and Brakes. The tests after it look at passing a standing body, the light's release, the
// cruise limit, steering and the braking gap, the last two partly by calling TrafficRules
// directly.
TrafficSettings Settings() {
    TrafficSettings s;
    s.m_maxsteerangle = 30.0f;
    s.startspeed = 40.0f;
    s.overTakeSpeed = 60.0f;
    return s;  // smoothtargetspeed 25, stoppingdist 15, maxsidedot 5 as by default
}

// A car cruising at 30 on a straight road with nothing about.
TrafficSituation FreeRoad() {
    TrafficSituation s;
    // Above the 25 of smoothtargetspeed, so that a corner's cap can show. A situation that must
    // not be capped for its speed has to lower this, as slowCorner does.
    s.speed = 30.0f;
    s.steerTarget = {0.0f, 0.0f, 20.0f};
    s.steerAngle = 0.0f;
    return s;
}

// The dot is signed along the car's heading: -8 means the leader is 8 ahead, 0 level and 5 already
// passed. The side value is how far it is off the car's line, and 1 counts as the same lane.
TrafficSituation Behind(float dot, float sidedot) {
    TrafficSituation s = FreeRoad();
    s.hasLeader = true;
    s.leaderDot = dot;
    s.leaderSideDot = sidedot;
    return s;
}

// Phase 0 is red, 1 yellow and 2 green. The distance is from the car to the light, and the car is
// inside the light's zone whatever the distance.
TrafficSituation Light(float phase, float distance) {
    TrafficSituation s = FreeRoad();
    s.inLightZone = true;
    s.lightPhase = phase;
    s.lightDistance = distance;
    return s;
}

// With 1 to the side the leader is in the car's lane, so the following rule caps and brakes in
// these rows too. The three flags decide whether an overtake starts on top of that.
TrafficSituation Passing(float dot, bool zone, bool roadFree, bool leaderAtLight) {
    TrafficSituation s = Behind(dot, 1.0f);
    s.inOvertakeZone = zone;
    s.roadFreeAheadOfLeader = roadFree;
    s.leaderInLightZone = leaderAtLight;
    return s;
}

// The gap is the free road up to the body. Whether the body itself stands still is left at its
// default here, and the passing test sets it.
TrafficSituation StandingAhead(float gap, float speed) {
    TrafficSituation s = FreeRoad();
    s.speed = speed;
    s.hasBodyAhead = true;
    s.bodyGap = gap;
    return s;
}

// Distance and conflict are separate because neither is enough alone: 10 away without cross
// traffic and 20 away with it both leave the car free.
TrafficSituation Junction(float distance, bool conflict) {
    TrafficSituation s = FreeRoad();
    s.junctionAhead = true;
    s.junctionDistance = distance;
    s.junctionConflict = conflict;
    return s;
}

// All three start false, so an empty {} in the table demands that no rule acts at all.
struct Expect {
    bool cap = false;  // any rule holds the cap
    bool brake = false;
    bool overtake = false;
};

// A braking rule counts as holding the cap as well. The corner cap is the one flag here that caps
// without braking, which is why its row reads {true, false, false}.
bool Caps(const TrafficDecision& d) {
    return d.cornerCap || d.sharpBrake || d.redBrake || d.followBrake || d.bodyBrake || d.yieldBrake;
}

bool Brakes(const TrafficDecision& d) {
    return d.sharpBrake || d.redBrake || d.followBrake || d.bodyBrake || d.yieldBrake;
}

TEST(TrafficDecisionTest, EachRuleHoldsWhereItsSituationSaysAndNowhereElse) {
    struct Case {
        std::string name;
        TrafficSituation situation;
        Expect expect;
    };
    TrafficSituation corner = FreeRoad();
    corner.angleToNode = 12.0f;
    TrafficSituation slowCorner = corner;
    slowCorner.speed = 25.0f;  // at the cap already: strictly above it is needed
    TrafficSituation sharp = FreeRoad();
    sharp.angleToNextNode = 30.0f;
    // Below 25, so the plain corner cap cannot be the cause. The cap and brake expected for this
    // row come from the sharp turn at the next node.
    sharp.speed = 12.0f;
    TrafficSituation sharpOvertaking = sharp;
    sharpOvertaking.overtaking = true;
    // At 6 to the side the leader is outside maxsidedot's 5, so nearness alone does not brake, as
    // the "other lane" row shows. That leaves the sensor and the steering angle to decide.
    TrafficSituation turning = Behind(-8.0f, 6.0f);
    turning.sensorHit = true;
    turning.steerAngle = 20.0f;
    TrafficSituation seen = turning;
    seen.steerAngle = -20.0f;  // signed: steering left counts as straight enough
    TrafficSituation ahead = Behind(5.0f, 6.0f);
    ahead.sensorHit = true;  // its sensors see something, but the tracked car is behind it
    // Rows in pairs fence in each threshold. A leader 16 ahead still brakes and one 21 ahead does
    // not. A body 3 ahead brakes a standing car and one 5 ahead does not, while at speed 45 the
    // change lies between 20 and 30. Red brakes at 14 but not at exactly 15, so the comparison is
    // strict.
    const Case cases[] = {
        {"free road", FreeRoad(), {}},
        {"corner at speed caps", corner, {true, false, false}},
        {"corner at the cap speed", slowCorner, {}},
        {"sharp turn ahead brakes", sharp, {true, true, false}},
        {"no corner rules while overtaking", sharpOvertaking, {}},
        {"leader near, same lane", Behind(-8.0f, 1.0f), {true, true, false}},
        {"leader far", Behind(-21.0f, 1.0f), {}},
        {"leader near, other lane", Behind(-8.0f, 6.0f), {}},
        {"leader level with it", Behind(0.0f, 1.0f), {true, true, false}},
        {"leader passed", Behind(5.0f, 1.0f), {}},
        {"sensor sees the leader steering right", turning, {}},
        {"sensor sees the leader steering left", seen, {true, true, false}},
        {"sensor sees something, tracked car behind", ahead, {}},
        {"standing vehicle close", StandingAhead(3.0f, 0.0f), {true, true, false}},
        {"standing vehicle beyond the standing gap", StandingAhead(5.0f, 0.0f), {}},
        {"closing on a standing vehicle at 45", StandingAhead(20.0f, 45.0f), {true, true, false}},
        {"standing vehicle far at 45", StandingAhead(30.0f, 45.0f), {}},
        {"red at 14", Light(0.0f, 14.0f), {true, true, false}},
        {"red at 20", Light(0.0f, 20.0f), {}},
        {"red at 15 exactly", Light(0.0f, 15.0f), {}},
        {"yellow at 5", Light(1.0f, 5.0f), {}},
        {"green at 5", Light(2.0f, 5.0f), {}},
        {"overtake where allowed", Passing(-12.0f, true, true, false), {true, true, true}},
        {"no overtake outside a zone", Passing(-12.0f, false, true, false), {true, true, false}},
        {"no overtake without free road", Passing(-12.0f, true, false, false), {true, true, false}},
        {"no overtake of a car at a light", Passing(-12.0f, true, true, true), {true, true, false}},
        {"no overtake from 16 behind", Passing(-16.0f, true, true, false), {true, true, false}},
        {"junction without cross traffic", Junction(10.0f, false), {}},
        {"junction with cross traffic", Junction(10.0f, true), {true, true, false}},
        {"junction with cross traffic, still far", Junction(20.0f, true), {}},
    };
    const TrafficSettings settings = Settings();
    for (const Case& c : cases) {
        const TrafficDecision d = DecideTraffic(c.situation, settings);
        // Compared for equality, so a rule that fires where its row expects nothing fails the test
        // just as a missing one does.
        EXPECT_EQ(Caps(d), c.expect.cap) << c.name;
        EXPECT_EQ(Brakes(d), c.expect.brake) << c.name;
        EXPECT_EQ(d.startOvertake, c.expect.overtake) << c.name;
    }
}

// A truck parked on the lane: where overtaking is allowed and nothing comes the other way
// the car behind it drives round it; anywhere else it queues.
TEST(TrafficDecisionTest, ACarDrivesRoundAStandingTruckOnlyWhereOvertakingIsAllowedAndTheWayIsFree) {
    auto parked = [](float gap, bool standing, bool zone, bool oncomingFree) {
        TrafficSituation s = StandingAhead(gap, 0.0f);
        s.bodyStanding = standing;
        s.inOvertakeZone = zone;
        s.oncomingFree = oncomingFree;
        return s;
    };
    // Each other condition for passing is met here and in the next situation, so the one changed
    // field must be what forbids it.
    TrafficSituation atLight = parked(3.0f, true, true, true);
    atLight.inLightZone = true;
    TrafficSituation already = parked(3.0f, true, true, true);
    already.overtaking = true;
    // The limit lies between 14 and 16 ahead. At 14 a standing car is still beyond the gap at
    // which it brakes for a body, so it can pull out before that rule holds it.
    const struct {
        std::string name;
        TrafficSituation situation;
        bool pass;
    } cases[] = {
        {"standing, in a zone, way free", parked(3.0f, true, true, true), true},
        {"standing 14 m ahead", parked(14.0f, true, true, true), true},
        {"standing 16 m ahead", parked(16.0f, true, true, true), false},
        {"moving truck", parked(3.0f, false, true, true), false},
        {"outside an overtaking zone", parked(3.0f, true, false, true), false},
        {"traffic coming the other way", parked(3.0f, true, true, false), false},
        {"in a light's zone", atLight, false},
        {"already passing", already, false},
        {"nothing ahead", FreeRoad(), false},
    };
    const TrafficSettings settings = Settings();
    for (const auto& c : cases) EXPECT_EQ(DecideTraffic(c.situation, settings).startPassBody, c.pass) << c.name;
}

// The release must not depend on distance: 5 and 14 are inside the 15 where red brakes, 30 is
// outside. False does not mean red, since it is also the answer away from a light.
TEST(TrafficDecisionTest, YellowAndGreenLiftTheZonesCapRedDoesNot) {
    const TrafficSettings settings = Settings();
    for (float distance : {5.0f, 14.0f, 30.0f}) {
        EXPECT_FALSE(DecideTraffic(Light(0.0f, distance), settings).lightGo) << distance;
        EXPECT_TRUE(DecideTraffic(Light(1.0f, distance), settings).lightGo) << distance;
        EXPECT_TRUE(DecideTraffic(Light(2.0f, distance), settings).lightGo) << distance;
    }
    EXPECT_FALSE(DecideTraffic(FreeRoad(), settings).lightGo) << "outside a light's zone";
    // The phase is a float, and 1.5 must not be rounded to yellow or green.
    EXPECT_FALSE(DecideTraffic(Light(1.5f, 5.0f), settings).lightGo) << "a phase between the three";
}

TEST(TrafficDecisionTest, TheCruiseLimitIsTheZonesOrTheOvertakingSpeed) {
    TrafficSettings settings = Settings();
    TrafficSituation s = FreeRoad();
    EXPECT_EQ(DecideTraffic(s, settings).cruiseLimit, 40.0f);
    settings.startspeed = 30.0f;  // a speed-limit zone wrote it
    EXPECT_EQ(DecideTraffic(s, settings).cruiseLimit, 30.0f);
    // Overtaking replaces the zone's limit instead of being held by it: with 30 written by the
    // zone the answer is still 60.
    s.overtaking = true;
    EXPECT_EQ(DecideTraffic(s, settings).cruiseLimit, 60.0f);
}

// The sideways share is x over the target's length: {3, 0, 4} has length 5, so 3 / 5 = 0.6 of the
// 30 degrees, which is 18. A target to the left gives a negative angle, at most the full -30.
TEST(TrafficDecisionTest, SteersByTheTargetsSidewaysShareAndKeepsTheAngleWithoutOne) {
    const TrafficSettings settings = Settings();
    TrafficSituation s = FreeRoad();
    s.steerTarget = {3.0f, 0.0f, 4.0f};
    EXPECT_FLOAT_EQ(DecideTraffic(s, settings).steer, 0.6f * 30.0f);
    s.steerTarget = {-10.0f, 0.0f, 0.0f};
    EXPECT_FLOAT_EQ(DecideTraffic(s, settings).steer, -30.0f);
    // A zero vector has no direction to divide out, so Steer hands back the angle passed to it,
    // here 7.
    s.steerTarget = glm::vec3(0.0f);
    EXPECT_FLOAT_EQ(TrafficRules::Steer(s, settings, 7.0f), 7.0f);
}

// The braking distance is v squared over twice the deceleration, so doubling the speed makes that
// part four times as long. The speed goes in as traffic units, hence the conversion from 10 m/s,
// and the standing gap is added at any speed.
TEST(TrafficDecisionTest, TheGapKeptToAVehicleAheadGrowsWithTheSquareOfTheSpeed) {
    EXPECT_FLOAT_EQ(TrafficRules::BodyBrakeGap(0.0f), TrafficRules::standingGap);
    const float tenMetresPerSecond = 10.0f * speedUnitsPerMetrePerSecond;
    EXPECT_NEAR(TrafficRules::BodyBrakeGap(tenMetresPerSecond),
                TrafficRules::standingGap + 100.0f / (2.0f * TrafficRules::plannedDeceleration), 1e-4f);
}

}  // namespace
