/*
 * Checks when a map component without a navigation mesh offers a straight route, keeps it, plans
 * it again or drops it.
 */
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "minimap/MiniMap.h"

#include <gtest/gtest.h>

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

    truck->transform.SetPosition({2, 0, 2});  // under 5 m: the plan holds
    EXPECT_EQ(map->Route().front(), glm::vec3(0, 0, 0));
    // The truck is now 6 m from the planned start, past the 5 m limit; at (2, 0, 2) it was only
    // about 2.8 m away.
    truck->transform.SetPosition({6, 0, 0});
    EXPECT_EQ(map->Route().front(), glm::vec3(6, 0, 0));
    engine.Destroy(stop);
    // The target is never reset by hand, so the map itself must notice that the stop is gone.
    engine.Frame();
    EXPECT_TRUE(map->Route().empty());
}
}  // namespace
