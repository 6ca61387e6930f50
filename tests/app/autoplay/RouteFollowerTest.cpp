/*
 * Drives a truck through the real physics along routes given as x/z points and checks where it
 * ends up and how fast it went. The follower is handed to VehicleInput as the source of the
 * truck's controls, so a case only sets a route, lets frames run and reads position and speed. The
 * truck has to settle on its springs before a route is set, which the fixture sees to.
 */
#include "autoplay/RouteFollower.h"

#include "engine/Engine.h"
#include "vehicle/VehicleController.h"
#include "vehicle/VehicleInput.h"

#include <gtest/gtest.h>

namespace {
// The yard fixture: flat ground, the truck at the origin facing north (+z), a wall
// at x 30 beside z 50..70 and a heavy van (inactive until a test parks it) at z 60.
class RouteFollowerTest : public ::testing::Test {
protected:
    RouteFollowerTest() {
        std::string error;
        EXPECT_TRUE(engine.scenes.LoadSceneNow("tests/fixtures/app/yard.json", &error)) << error;
        engine.Service<VehicleInput>().Use(follower);
        engine.RunFrames(60);  // down on its springs
    }

    GameObject& Truck() { return *engine.FindByPath("/Truck"); }
    glm::vec2 TruckAt() { return {Truck().transform.position().x, Truck().transform.position().z}; }
    float Speed() { return Truck().GetComponent<VehicleController>()->speedKmh(); }
    void Run(float seconds) { engine.RunFrames(static_cast<int>(seconds * 60)); }

    Engine engine;
    // Built from the engine, so it must stay declared after it.
    std::shared_ptr<RouteFollower> follower = std::make_shared<RouteFollower>(engine);
};
}  // namespace

TEST_F(RouteFollowerTest, DrivesTheRouteRoundACornerAndStopsAtItsEnd) {
    follower->SetRoute({{0, 0}, {0, 80}, {60, 80}});
    float fastest = 0.0f;
    // 160 samples of 0.25 s make 40 s of driving, with the top speed kept along the way.
    for (int i = 0; i < 40 * 4; ++i) {
        Run(0.25f);
        fastest = std::max(fastest, Speed());
    }
    EXPECT_LT(glm::distance(TruckAt(), glm::vec2(60, 80)), 3.0f);
    EXPECT_LT(Speed(), 1.0f);
    EXPECT_GT(fastest, 30.0f);
    EXPECT_LE(fastest, follower->cruiseKmh + 6.0f);
    // The end point stays in the list after arrival, so one point is left rather than none.
    EXPECT_EQ(follower->remaining().size(), 1u);
}

TEST_F(RouteFollowerTest, SlowsForTheCornerAhead) {
    follower->SetRoute({{0, 0}, {0, 120}, {60, 120}});
    float atCorner = 0.0f;
    // Stops 8 m short of the corner at z 120, or after 30 s. The position check below tells a
    // truck that got there from one that stalled, whose low speed would otherwise pass.
    for (int i = 0; i < 60 * 30 && TruckAt().y < 112.0f; ++i) {
        engine.Frame();
        atCorner = Speed();
    }
    EXPECT_GT(TruckAt().y, 100.0f);
    EXPECT_LT(atCorner, follower->cornerKmh + 8.0f);
}

TEST_F(RouteFollowerTest, StopsBehindABodyInTheLaneAndDrivesOnWhenItIsGone) {
    GameObject& van = *engine.FindByPath("/Van");
    van.SetActive(true);
    follower->SetRoute({{0, 0}, {0, 150}});
    Run(25.0f);
    EXPECT_LT(Speed(), 1.0f);
    // 60 - 2.5 - 3.6 - 2 = 51.9: the truck's centre has to stay behind that z.
    EXPECT_LT(TruckAt().y, 60.0f - 2.5f - 3.6f - 2.0f);  // short of the van's tail
    EXPECT_GT(TruckAt().y, 30.0f);
    EXPECT_NEAR(van.transform.position().z, 60.0f, 0.2f);  // never touched
    van.SetActive(false);
    Run(25.0f);
    EXPECT_LT(glm::distance(TruckAt(), glm::vec2(0, 150)), 3.0f);
}

TEST_F(RouteFollowerTest, RemainingDistanceRunsAlongTheRoute) {
    follower->SetRoute({{0, 10}, {30, 50}});
    // 10 m from the given position to the first point, then 50 m for the leg of 30 by 40.
    EXPECT_FLOAT_EQ(follower->RemainingDistance({0, 0}), 10.0f + 50.0f);
    follower->Stop();
    EXPECT_FALSE(follower->Driving());
}
