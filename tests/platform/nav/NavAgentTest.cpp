/*
 * Drives NavAgents through engine frames and checks where they go and when they stop. Most tests
 * load a scene with a ground, a 12 m wall across the middle and an island beyond a gap, give the
 * agent a destination and step frames until it has arrived or a limit runs out. The tests run a
 * frame after SetDestination before they read the remaining distance. NavWorld's counters of mesh
 * builds and path searches show whether a change cost a rebuild, a new search or neither.
 */
#include "engine/DevLog.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "nav/NavAgent.h"
#include "nav/NavSurface.h"
#include "nav/NavWorld.h"

#include <gtest/gtest.h>

namespace {
class NavAgentTest : public ::testing::Test {
protected:
    NavAgentTest() {
        // The log is shared by the tests of the process, and one test below counts exact lines in
        // it.
        DevLog::ClearLines();
        // ASSERT cannot be used in a constructor, so a scene that fails to load is reported with
        // EXPECT.
        EXPECT_TRUE(engine.scenes.LoadSceneNow("tests/fixtures/nav/wall.json"));
        police = engine.FindByPath("/Police")->GetComponent<NavAgent>();
    }
    glm::vec3 Where() const { return police->transform().position(); }
    // Runs frames until the agent arrives (or `frames` ran); every position it takes is kept.
    std::vector<glm::vec3> WalkFor(int frames) {
        std::vector<glm::vec3> trail;
        // Arrival is tested before each frame, so the trail holds one position per frame walked
        // and its size can serve as a measure of time.
        for (int i = 0; i < frames && !police->hasArrived(); ++i) {
            engine.Frame();
            trail.push_back(Where());
        }
        return trail;
    }
    Engine engine;
    // Belongs to the loaded scene, not to the fixture.
    NavAgent* police = nullptr;
};

// Across the ground: the mesh floor may sit a voxel above the ground's top face.
float Flat(const glm::vec3& a, const glm::vec3& b) { return glm::distance(glm::vec2(a.x, a.z), glm::vec2(b.x, b.z)); }

// The wall is 1 m thick and 12 m long, centred on the origin. Height is ignored, and the test
// holds only while the wall stands in that place.
bool InsideWall(const glm::vec3& p) { return std::abs(p.x) < 0.5f && std::abs(p.z) < 6.0f; }
}  // namespace

TEST_F(NavAgentTest, WalksAroundTheWallToItsDestination) {
    police->SetDestination({5, 0, 0});
    engine.Frame();
    // Around an end of the 12 m wall, kept clear by the agent's radius: well over the straight 10 m.
    EXPECT_GT(police->remainingDistance(), 2 * std::hypot(5.0f, 6.4f) - 0.5f);
    // The way round is 2 * hypot(5, 6.4), about 16.2 m, where 6.4 is half the wall's length plus
    // the agent's 0.4 m radius. At 4 m/s that takes some 4.1 s, so eight seconds are ample.
    const auto trail = WalkFor(60 * 8);
    ASSERT_TRUE(police->hasArrived());
    EXPECT_LT(Flat(Where(), glm::vec3(5, 0, 0)), 0.05f);
    EXPECT_NEAR(Where().y, 0.0f, 0.2f);
    for (const glm::vec3& p : trail) ASSERT_FALSE(InsideWall(p)) << p.x << ", " << p.z;
    // 4 m/s of game time: the walk takes as long as its length says.
    const float length = 2 * std::hypot(5.0f, 6.4f);
    // The frame run before WalkFor is not in the trail; the half second of tolerance covers it.
    EXPECT_NEAR(static_cast<float>(trail.size()) / 60.0f, length / 4.0f, 0.5f);
}

TEST_F(NavAgentTest, StandsStillWhilePausedOrDisabledAndGoesOnAfterwards) {
    police->SetDestination({5, 0, 0});
    engine.RunFrames(30);
    // Half a second at 4 m/s leaves the agent about 2 m along, clearly under way.
    const glm::vec3 halfway = Where();
    engine.clock.timeScale = 0.0f;
    engine.RunFrames(60);
    // Compared exactly: a paused agent may not creep at all.
    EXPECT_EQ(Where(), halfway);
    engine.clock.timeScale = 1.0f;
    police->SetEnabled(false);
    engine.RunFrames(60);
    EXPECT_EQ(Where(), halfway);
    police->SetEnabled(true);
    WalkFor(60 * 8);
    // No new SetDestination was given, so the destination must have outlasted both the pause and
    // the disabling.
    EXPECT_TRUE(police->hasArrived());
}

TEST_F(NavAgentTest, StopsShortByTheStoppingDistance) {
    police->stoppingDistance = 2.0f;
    // Eight metres straight along the wall's near side, so the agent should halt after six.
    police->SetDestination({-5, 0, 8});
    WalkFor(60 * 5);
    ASSERT_TRUE(police->hasArrived());
    EXPECT_NEAR(Flat(Where(), glm::vec3(-5, 0, 8)), 2.0f, 0.05f);
}

TEST_F(NavAgentTest, MovedAgentReplansFromWhereItWasPut) {
    police->SetDestination({5, 0, 0});
    engine.RunFrames(10);
    // The new place is on the far side of the wall, 9 m from the goal. Four seconds are enough
    // only if the agent drops its old route and walks straight there.
    police->transform().SetPosition({5, 0, -9});  // placed at a marker by a cut-scene
    WalkFor(60 * 4);
    ASSERT_TRUE(police->hasArrived());
    EXPECT_LT(Flat(Where(), glm::vec3(5, 0, 0)), 0.05f);
    EXPECT_NEAR(Where().y, 0.0f, 0.2f);
}

TEST_F(NavAgentTest, DestinationOffTheFloorIsTheNearestPointOfIt) {
    police->SetDestination({0, 0, 0});  // inside the wall
    const auto trail = WalkFor(60 * 6);
    EXPECT_TRUE(police->hasArrived());
    // Either side of the wall is equally near, hence the absolute value: half the thickness plus
    // the radius is 0.9 m. The tolerance allows for the mesh's coarse grid.
    EXPECT_NEAR(std::abs(Where().x), 0.5f + 0.4f, 0.25f);  // beside the wall, a radius off it
    for (const glm::vec3& p : trail) ASSERT_FALSE(InsideWall(p));
}

TEST_F(NavAgentTest, UnreachableDestinationIsApproachedButNeverReached) {
    police->SetDestination({0, 0, 25});  // on an island beyond a gap
    WalkFor(60 * 8);
    EXPECT_FALSE(police->hasArrived());
    // The path leads only as far as the floor goes, so the agent has a path and yet never counts
    // as arrived. The ground ends at z = 15, and the agent stops a radius short of that.
    EXPECT_TRUE(police->hasPath());
    EXPECT_NEAR(Where().z, 15.0f - 0.4f, 0.3f);  // at the edge of the ground, facing the island
}

TEST_F(NavAgentTest, SurfacesSwitchedOffRebuildTheMeshAndBlockedAgentsSayWhy) {
    police->SetDestination({5, 0, 0});
    engine.Frame();
    const int builds = NavWorld::Get(engine).buildCount();
    engine.FindByPath("/Wall")->SetActive(false);
    engine.Frame();
    EXPECT_EQ(NavWorld::Get(engine).buildCount(), builds + 1);
    // Two frames of walking at 4 m/s take about 0.13 m off the straight 10 m.
    EXPECT_NEAR(police->remainingDistance(), 10.0f - 4.0f / 60.0f * 2, 0.2f);  // straight through now

    // With the wall gone too, the island is the only surface left, so there is a mesh but none of
    // it under the agent.
    engine.FindByPath("/Ground")->SetActive(false);
    police->SetDestination({5, 0, 5});
    engine.RunFrames(5);
    EXPECT_FALSE(police->hasPath());
    engine.FindByPath("/Island")->SetActive(false);
    // A new destination, so that the second reason gets a line of its own.
    police->SetDestination({5, 0, 6});
    engine.RunFrames(5);
    const auto& lines = DevLog::Lines();
    auto count = [&](const std::string& line) { return std::count(lines.begin(), lines.end(), line); };
    // Five frames ran with the agent blocked, yet the line may appear only once.
    EXPECT_EQ(count("NavAgent /Police: cannot walk to (5, 0, 5): the agent is not on walkable ground"), 1);
    EXPECT_EQ(count("NavAgent /Police: cannot walk to (5, 0, 6): no NavSurface in the scene"), 1);
}

TEST_F(NavAgentTest, TheMeshIsBuiltInTheScenesFirstFrameOnce) {
    // Loading the scene does not build the mesh by itself; the first frame does.
    EXPECT_EQ(NavWorld::Get(engine).buildCount(), 0);
    engine.Frame();
    EXPECT_EQ(NavWorld::Get(engine).buildCount(), 1);
    police->SetDestination({5, 0, 0});
    engine.RunFrames(10);
    EXPECT_EQ(NavWorld::Get(engine).buildCount(), 1);
}

TEST(NavSurfaceTest, MarkedBoxCollidersAreTheGroundAndTheObstacles) {
    Engine engine;
    ASSERT_TRUE(engine.scenes.LoadSceneNow("tests/fixtures/nav/colliders.json"));
    auto* police = engine.FindByPath("/Police")->GetComponent<NavAgent>();
    police->SetDestination({5, 0, 0});
    engine.Frame();
    // The same bound as for the wall scene, this time with box colliders as ground and wall.
    EXPECT_GT(police->remainingDistance(), 2 * std::hypot(5.0f, 6.4f) - 0.5f) << "around the collider wall";
    for (int i = 0; i < 60 * 8 && !police->hasArrived(); ++i) {
        engine.Frame();
        ASSERT_FALSE(InsideWall(police->transform().position()));
    }
    EXPECT_TRUE(police->hasArrived());
}

TEST_F(NavAgentTest, APushedAgentGoesOnAlongItsWayWithoutANewSearch) {
    police->SetDestination({5, 0, 0});
    engine.Frame();
    const long searches = NavWorld::Get(engine).pathSearches();
    std::vector<glm::vec3> trail;
    for (int i = 0; i < 60 * 8 && !police->hasArrived(); ++i) {
        // Pushes come at i = 5, 15, 25 and so on. Those at 5 and 25 go to +x and the one at 15 to
        // -x, so sideways they cancel out, while each adds 0.1 m in z.
        if (i % 10 == 5) {  // jostled: 10 cm to one side or the other
            Transform& t = police->transform();
            t.SetPosition(t.position() + glm::vec3(i % 20 == 5 ? 0.1f : -0.1f, 0, 0.1f));
        }
        engine.Frame();
        trail.push_back(Where());
    }
    ASSERT_TRUE(police->hasArrived());
    EXPECT_LT(Flat(Where(), glm::vec3(5, 0, 0)), 0.05f);
    // The mesh did not change, so returning to the way after a push must not cost a search.
    EXPECT_EQ(NavWorld::Get(engine).pathSearches(), searches);
    for (const glm::vec3& p : trail) ASSERT_FALSE(InsideWall(p)) << p.x << ", " << p.z;
}

TEST_F(NavAgentTest, AnObstacleMovedOntoTheWayIsWalkedAround) {
    GameObject* wall = engine.FindByPath("/Wall");
    // Moved before the first frame, so the first mesh already has the wall aside.
    wall->transform.SetLocalPosition({12, 1, 0});  // out of the way at first
    police->SetDestination({5, 0, 0});
    engine.RunFrames(30);
    // About 2 m of the straight 10 m are done; a way round the wall would still be longer than 10
    // m.
    ASSERT_LT(police->remainingDistance(), 10.0f) << "straight across";
    const long searches = NavWorld::Get(engine).pathSearches();
    // The agent is near x = -3 here, still short of the wall that drops into its way.
    wall->transform.SetLocalPosition({0, 1, 0});
    const auto trail = WalkFor(60 * 8);
    ASSERT_TRUE(police->hasArrived());
    EXPECT_EQ(NavWorld::Get(engine).pathSearches(), searches + 1) << "one search, once the way was blocked";
    for (const glm::vec3& p : trail) ASSERT_FALSE(InsideWall(p)) << p.x << ", " << p.z;
}

TEST_F(NavAgentTest, ASurfaceMovedFarFromTheWayLeavesTheAgentOnIt) {
    police->SetDestination({5, 0, 0});
    engine.RunFrames(10);
    const long searches = NavWorld::Get(engine).pathSearches();
    const int builds = NavWorld::Get(engine).buildCount();
    // The island's move does rebuild the mesh, but far from the route, so the agent must keep its
    // path without searching again.
    engine.FindByPath("/Island")->transform.SetLocalPosition({3, 0, 26});
    WalkFor(60 * 8);
    EXPECT_TRUE(police->hasArrived());
    EXPECT_EQ(NavWorld::Get(engine).buildCount(), builds + 1);
    EXPECT_EQ(NavWorld::Get(engine).pathSearches(), searches);
}

TEST_F(NavAgentTest, TwoAgentsSentToOnePointBothGetThereAndKeepItWhenStopped) {
    GameObject* officer = engine.scenes.activeScene()->CreateObject("Officer");
    officer->transform.SetLocalPosition({-5, 0, 4});
    auto* second = officer->AddComponent<NavAgent>();
    second->speed = 3.0f;
    police->SetDestination({5, 0, -8});
    second->SetDestination({5, 0, -8});
    engine.RunFrames(60);
    // The other agent walks on meanwhile, so the two reach the shared point at different times.
    second->SetEnabled(false);  // steering stops for a while
    engine.RunFrames(30);
    EXPECT_EQ(second->destination(), glm::vec3(5, 0, -8));
    second->SetEnabled(true);
    for (int i = 0; i < 60 * 10 && !(police->hasArrived() && second->hasArrived()); ++i) engine.Frame();
    EXPECT_TRUE(police->hasArrived());
    EXPECT_TRUE(second->hasArrived());
    EXPECT_LT(Flat(Where(), glm::vec3(5, 0, -8)), 0.05f);
    // Both must end within 5 cm of the same point, so an agent already standing there may not keep
    // the other off.
    EXPECT_LT(Flat(second->transform().position(), glm::vec3(5, 0, -8)), 0.05f);
}
