// The free road between a car and a vehicle ahead of it in its lane, and what a car
// turning left gives way to.
#include "traffic/LaneGap.h"
#include "traffic/LeftTurn.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

Footprint Car(const glm::vec3& centre) {
    Footprint f;
    f.centre = centre;
    f.halfLength = 2.0f;
    f.halfWidth = 0.9f;
    return f;
}

// A truck 12 long and 2.6 wide, heading along the car's road or across it.
Footprint Truck(const glm::vec3& centre, bool across) {
    Footprint f;
    f.centre = centre;
    if (across) {
        f.forward = {1.0f, 0.0f, 0.0f};
        f.right = {0.0f, 0.0f, -1.0f};
    }
    f.halfLength = 6.0f;
    f.halfWidth = 1.3f;
    return f;
}

TEST(LaneGapTest, CountsOnlyVehiclesAheadInTheLaneWithinReach) {
    struct Case {
        std::string name;
        Footprint other;
        float gap;  // infinity: not in the way
    };
    const float none = INFINITY;
    const Case cases[] = {
        {"truck ahead", Truck({0, 0, 20}, false), 20.0f - 6.0f - 2.0f},
        {"truck ahead, off-centre in the lane", Truck({1.5f, 0, 20}, false), 12.0f},
        {"truck in the next lane", Truck({7.0f, 0, 20}, false), none},
        {"truck behind", Truck({0, 0, -20}, false), none},
        {"truck beyond reach", Truck({0, 0, 60}, false), none},
        {"truck across the road ahead", Truck({3.0f, 0, 10}, true), 10.0f - 1.3f - 2.0f},
        {"truck touching the car", Truck({0, 0, 7.5f}, false), 0.0f},
    };
    for (const Case& c : cases) {
        const float gap = LaneGap(Car({0, 0, 0}), c.other, 40.0f, 0.5f);
        if (std::isinf(c.gap)) {
            EXPECT_TRUE(std::isinf(gap)) << c.name << ": " << gap;
        } else {
            EXPECT_NEAR(gap, c.gap, 1e-4f) << c.name;
        }
    }
}

// Giving way at a left turn: the stop line at the origin, the way in along +z.
TEST(LeftTurnTest, GivesWayToMovingTrafficInTheJunctionAndOncomingTrafficOnly) {
    const LeftTurn turn{};
    const glm::vec3 north{0, 0, 1}, south{0, 0, -1}, east{1, 0, 0};
    struct Case {
        std::string name;
        glm::vec3 at, heading;
        float speed;
        bool givesWay;
    };
    const Case cases[] = {
        {"oncoming, approaching", {-3.5f, 0, 40}, south, 10, true},
        {"oncoming, standing at its line", {-3.5f, 0, 21}, south, 0, false},
        {"oncoming, beyond reach", {-3.5f, 0, 70}, south, 10, false},
        {"crossing the junction", {0, 0, 10}, east, 8, true},
        {"standing in the junction", {0, 0, 10}, east, 0, false},
        {"ahead its own way", {0, 0, 10}, north, 8, false},
        {"behind it", {-3.5f, 0, -10}, south, 10, false},
    };
    for (const Case& c : cases) EXPECT_EQ(turn.GivesWayTo(c.at, c.heading, c.speed), c.givesWay) << c.name;
    EXPECT_TRUE(LeftTurn::TurnsLeft({0, 0, 0}, {1, 0, 0}, {-13, 0, 13}));
    EXPECT_FALSE(LeftTurn::TurnsLeft({0, 0, 0}, {1, 0, 0}, {6, 0, 6}));
    EXPECT_FALSE(LeftTurn::TurnsLeft({0, 0, 0}, {1, 0, 0}, {0, 0, 20}));
}

}  // namespace
