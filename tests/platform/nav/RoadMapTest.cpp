#include "nav/RoadMap.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {
// Two east-west roads (z 0 and z 100) crossed by one north-south road (x 0), which
// ends 100 m south of the first; lanes 3.5 m right of the centre lines.
RoadMap Grid() {
    RoadMap map;
    map.SetRoads({{{0, -100}, {0, 100}}, {{-100, 0}, {100, 0}}, {{-100, 100}, {100, 100}}}, 3.5f);
    return map;
}

bool Near(glm::vec2 a, glm::vec2 b) { return glm::distance(a, b) < 0.01f; }

std::string Text(const std::vector<glm::vec2>& route) {
    std::string out;
    for (glm::vec2 p : route) out += "(" + std::to_string(p.x) + ", " + std::to_string(p.y) + ") ";
    return out;
}
}  // namespace

TEST(RoadMapTest, AStraightDriveKeepsToTheRightHandLane) {
    const auto route = Grid().Route({0, -80}, {0, 60});
    ASSERT_GE(route.size(), 2u) << Text(route);
    for (size_t i = 1; i + 1 < route.size(); ++i) EXPECT_NEAR(route[i].x, 3.5f, 0.01f) << Text(route);
    EXPECT_TRUE(Near(route.front(), {0, -80}));
    EXPECT_TRUE(Near(route.back(), {0, 60}));  // the stop spans the road
}

TEST(RoadMapTest, TurnsAtTheJunctionInsideItsOwnLane) {
    // North, then right (east) at the junction: the corner lies right of both the way
    // in (+x) and the way out (-z).
    const auto right = Grid().Route({0, -80}, {80, 0});
    EXPECT_NE(std::find_if(right.begin(), right.end(),
                           [](glm::vec2 p) {
                               return Near(p, {3.5f, -3.5f});
                           }),
              right.end())
        << Text(right);
    // Left (west): the corner lies on the far side, (+x, +z).
    const auto left = Grid().Route({0, -80}, {-80, 0});
    EXPECT_NE(std::find_if(left.begin(), left.end(),
                           [](glm::vec2 p) {
                               return Near(p, {3.5f, 3.5f});
                           }),
              left.end())
        << Text(left);
}

TEST(RoadMapTest, FindsTheWayAcrossSeveralRoads) {
    const auto route = Grid().Route({-80, 0}, {80, 100});
    ASSERT_GE(route.size(), 4u) << Text(route);
    // Along z 0 to the junction, north on x 0, east on z 100.
    EXPECT_TRUE(std::any_of(route.begin(), route.end(), [](glm::vec2 p) { return std::abs(p.x - 3.5f) < 0.01f; }))
        << Text(route);
    EXPECT_TRUE(Near(route.back(), {80, 100}));
}

TEST(RoadMapTest, AGoalBehindTheVehicleIsReachedByDrivingOn) {
    // Facing south at z -80 with the goal 30 m behind: without a heading it turns on
    // the spot; with one it drives on to the road's end and comes back.
    const RoadMap map = Grid();
    EXPECT_EQ(map.Route({0, -80}, {0, -50}).size(), 2u);
    const auto route = map.Route({0, -80}, {0, -50}, glm::vec2(0, -1));
    EXPECT_TRUE(std::any_of(route.begin(), route.end(), [](glm::vec2 p) { return p.y < -95.0f; })) << Text(route);
}

TEST(RoadMapTest, NoRouteBetweenRoadsThatNeverMeet) {
    RoadMap map;
    map.SetRoads({{{0, 0}, {0, 100}}, {{50, 0}, {50, 100}}}, 3.5f);
    EXPECT_TRUE(map.Route({0, 10}, {50, 90}).empty());
}

TEST(RoadMapTest, LoadsTheMapFileAndNamesWhatIsWrongWithABadOne) {
    const auto dir = std::filesystem::temp_directory_path() / "tanker_roadmap_test";
    std::filesystem::create_directories(dir);
    struct Case {
        const char* text;
        bool loads;
        const char* message;
    };
    const Case cases[] = {
        {R"({"laneOffset": 3, "roads": [{"from": [0, 0], "to": [0, 50]}]})", true, ""},
        {R"({"roads": []})", false, "holds no roads"},
        {R"({"roads": [{"from": [0]}]})", false,
         "roads.json: /: roads[0].from: expected list of 2 numbers, got list [0]"},
        {R"({"roads": [{"from": [0, 0], "to": [1e39, 0]}]})", false, "roads[0].to: out of range"},
        {R"({"roads": [{"from": [0, 0], "to": [0, 0.1]}]})", false, "roads[0].to: the same point as from"},
        {R"({"roads": [{"from": [0, 0], "to": [0, 9]}], "lane": 3})", false, "/: lane: unknown field"},
        {R"({"roads": [{"from": [0, 0], "to": [0, 9]}], "laneOffset": -3})", false, "laneOffset: expected metres"},
        {R"({"roads": {}})", false, "roads: expected a list of roads"},
        {"not json", false, "roads.json: /: (file): not JSON"},
    };
    for (const Case& c : cases) {
        std::ofstream(dir / "roads.json") << c.text;
        RoadMap map;
        std::string error;
        EXPECT_EQ(map.Load((dir / "roads.json").string(), error), c.loads) << c.text;
        EXPECT_NE(error.find(c.message), std::string::npos) << c.text << ": " << error;
    }
    RoadMap map;
    std::string error;
    EXPECT_FALSE(map.Load((dir / "missing.json").string(), error));
    EXPECT_NE(error.find("cannot be read"), std::string::npos);
    std::filesystem::remove_all(dir);
}

TEST(RoadMapTest, NearestLaneFacesTheWayTheRouteSetsOff) {
    struct Case {
        const char* what;
        glm::vec2 from, goal, position, direction;
    };
    const Case cases[] = {
        {"beside the north-south road, goal north", {30, -60}, {0, 90}, {3.5f, -60}, {0, 1}},
        {"beside the north-south road, goal south", {30, -60}, {0, -95}, {-3.5f, -60}, {0, -1}},
        {"off the east end, goal west along z 0", {160, 10}, {-90, 0}, {100, 3.5f}, {-1, 0}},
        {"nearest to z 100, goal round by x 0", {50, 130}, {0, -50}, {50, 103.5f}, {-1, 0}},
    };
    const RoadMap map = Grid();
    for (const Case& c : cases) {
        const auto lane = map.NearestLane(c.from, c.goal);
        ASSERT_TRUE(lane) << c.what;
        EXPECT_TRUE(Near(lane->position, c.position))
            << c.what << ": at (" << lane->position.x << ", " << lane->position.y << ")";
        EXPECT_TRUE(Near(lane->direction, c.direction))
            << c.what << ": facing (" << lane->direction.x << ", " << lane->direction.y << ")";
    }
    EXPECT_FALSE(RoadMap().NearestLane({0, 0}, {1, 1})) << "no roads, no lane";
}
