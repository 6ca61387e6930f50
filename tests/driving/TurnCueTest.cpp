/*
 * Checks which corner of a route TurnCue::NextTurn picks and to which side it turns. Each case is
 * a list of points with z as north and x as east, and one loop runs them all, naming the case in
 * every failure.
 */
#include "driving/TurnCue.h"

#include <gtest/gtest.h>

namespace {
TEST(TurnCueTest, TheNextTurnIsTheFirstCornerSharperThanThirtyDegrees) {
    using Route = std::vector<glm::vec3>;
    struct Case {
        const char* what;
        Route route;
        bool turns;
        glm::vec3 corner;
        bool right;
    };
    // The 20 degree bend goes 18 m east over 50 m north, about 19.8 degrees, so it stays under the
    // limit. In the two-corner route the point at z 40 lies on a straight line and is passed over,
    // and the corner at z 80 wins over the later one at x 60.
    const Case cases[] = {
        {"straight on", {{0, 0, 0}, {0, 0, 50}, {0, 0, 120}}, false, {}, false},
        {"a 20 degree bend is no turn", {{0, 0, 0}, {0, 0, 50}, {18, 0, 100}}, false, {}, false},
        {"north then east is a right turn",
         {{0, 0, 0}, {3.5f, 0, 96.5f}, {80, 0, 96.5f}},
         true,
         {3.5f, 0, 96.5f},
         true},
        {"north then west is a left turn",
         {{0, 0, 0}, {3.5f, 0, 103.5f}, {-80, 0, 103.5f}},
         true,
         {3.5f, 0, 103.5f},
         false},
        {"the first of two corners",
         {{0, 0, 0}, {0, 0, 40}, {0, 0, 80}, {60, 0, 80}, {60, 0, 0}},
         true,
         {0, 0, 80},
         true},
        {"heights do not count", {{0, 5, 0}, {0, 0, 50}, {0, 9, 100}}, false, {}, false},
        {"too short to have a corner", {{0, 0, 0}, {0, 0, 50}}, false, {}, false},
    };
    for (const Case& c : cases) {
        const auto turn = TurnCue::NextTurn(c.route);
        ASSERT_EQ(turn.has_value(), c.turns) << c.what;
        // Without a turn there is no corner to compare, so the empty corner and side in those
        // cases are placeholders.
        if (!turn) continue;
        EXPECT_EQ(turn->corner, c.corner) << c.what;
        EXPECT_EQ(turn->right(), c.right) << c.what;
        EXPECT_NEAR(glm::length(turn->wayOut), 1.0f, 1e-5f) << c.what;
    }
}
}  // namespace
