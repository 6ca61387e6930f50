/*
 * Builds small scenes in code and checks the points that MiniMap::Route returns from its target to
 * its routeTarget. With a readable road map the route keeps to the right-hand lanes and turns at
 * junctions; with neither roads nor a navigation mesh it is the straight line between the two
 * ends. A planned route is kept from call to call, so the tests move the truck between calls and
 * look at the first point to see whether it was planned again.
 */
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "minimap/MiniMap.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {
TEST(MiniMapTest, WithoutANavigationMeshTheRouteRunsStraightAndIsPlannedAgainOnceAnEndMoves) {
    Engine engine;
    Scene& scene = engine.scenes.CreateScene("Map");
    GameObject* truck = scene.CreateObject("Truck");
    GameObject* stop = scene.CreateObject("Stop");
    stop->transform.SetPosition({30, 0, 40});
    auto* map = scene.CreateObject("MiniMap")->AddComponent<MiniMap>();
    EXPECT_FLOAT_EQ(map->radius, 120.0f);
    EXPECT_TRUE(map->Route().empty());  // nothing to follow yet
    map->target = truck;
    EXPECT_TRUE(map->Route().empty());  // nowhere to go yet
    map->routeTarget = stop;
    EXPECT_EQ(map->Route(), (std::vector<glm::vec3>{{0, 0, 0}, {30, 0, 40}}));

    // The truck is about 2.8 m from where the plan began, so the route still starts at the old
    // place.
    truck->transform.SetPosition({2, 0, 2});  // under 5 m: the plan holds
    EXPECT_EQ(map->Route().front(), glm::vec3(0, 0, 0));
    // Now 6 m from the planned start, which is enough for a new plan beginning at the truck.
    truck->transform.SetPosition({6, 0, 0});
    EXPECT_EQ(map->Route().front(), glm::vec3(6, 0, 0));
    // After the frame that follows the destruction there is no destination left, and the route
    // must be empty rather than the last one planned.
    engine.Destroy(stop);
    engine.Frame();
    EXPECT_TRUE(map->Route().empty());
}

// A road map of two roads meeting at a corner: north along x = 0 from z = -100, then
// east along z = 100.
std::string CornerRoads() {
    // The returned directory serves as the content directory, so roadsFile is given relative to
    // it.
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "tanker_minimap_roads";
    std::filesystem::create_directories(dir / "maps");
    // The stream is a temporary and closes at the end of the statement, so the file is complete
    // before anyone reads it. Points are [x, z] pairs.
    std::ofstream(dir / "maps" / "roads.json") << R"({"laneOffset": 3.5, "roads": [
        {"from": [0, -100], "to": [0, 100]}, {"from": [0, 100], "to": [200, 100]}]})";
    return dir.string();
}

TEST(MiniMapTest, WithRoadsTheRouteTurnsAtTheCornerInTheRightHandLaneAndIsPlannedAgainPastIt) {
    Engine engine;
    engine.scenes.SetContentDir(CornerRoads());  // no build list there: only the road map is read
    Scene& scene = engine.scenes.CreateScene("Map");
    GameObject* truck = scene.CreateObject("Truck");
    // Driving north, the right-hand lane is at x = 0 + 3.5. Driving east along z = 100 it is at z
    // = 100 - 3.5 = 96.5, where the stop lies, so the lanes meet at (3.5, 96.5).
    truck->transform.SetPosition({3.5f, 1, -80});  // facing north (+z)
    GameObject* stop = scene.CreateObject("Stop");
    stop->transform.SetPosition({150, 0, 96.5f});
    auto* map = scene.CreateObject("MiniMap")->AddComponent<MiniMap>();
    map->roadsFile = "maps/roads.json";
    map->target = truck;
    map->routeTarget = stop;
    const std::vector<glm::vec3> route = map->Route();
    // Ends the test on a wrong count, as route[1] is read below.
    ASSERT_EQ(route.size(), 3u);
    EXPECT_EQ(route.front(), glm::vec3(3.5f, 1, -80));
    EXPECT_NEAR(route[1].x, 3.5f, 0.01f) << "the corner lies in the right-hand lane";
    EXPECT_NEAR(route[1].z, 96.5f, 0.01f);
    EXPECT_EQ(route.back(), glm::vec3(150, 0, 96.5f));

    truck->transform.SetPosition({8.5f, 1, 96.5f});  // round the corner, under 5 m past it
    // Truck and stop now share the eastbound lane, so nothing but the two ends should remain.
    const std::vector<glm::vec3> after = map->Route();
    EXPECT_EQ(after.size(), 2u) << "planned again once the corner is behind";
    EXPECT_EQ(after.front(), glm::vec3(8.5f, 1, 96.5f));
}

TEST(MiniMapTest, AnUnreadableRoadMapFallsBackToTheStraightRoute) {
    Engine engine;
    engine.scenes.SetContentDir(CornerRoads());  // no build list there: only the road map is read
    Scene& scene = engine.scenes.CreateScene("Map");
    GameObject* truck = scene.CreateObject("Truck");
    GameObject* stop = scene.CreateObject("Stop");
    stop->transform.SetPosition({30, 0, 40});
    auto* map = scene.CreateObject("MiniMap")->AddComponent<MiniMap>();
    // The directory exists but this file does not. The route must match the one without roads
    // exactly, with no lane offset in it.
    map->roadsFile = "maps/none.json";
    map->target = truck;
    map->routeTarget = stop;
    EXPECT_EQ(map->Route(), (std::vector<glm::vec3>{{0, 0, 0}, {30, 0, 40}}));
}
}  // namespace
