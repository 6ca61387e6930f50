// The free road between a car and a vehicle ahead of it in its lane.
#include "traffic/LaneGap.h"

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

}  // namespace
