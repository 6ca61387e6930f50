/*
 * Mostly asks the navigation mesh directly and checks how it follows the surfaces it is built
 * from. NearestPoint shows whether there is floor close to a spot, and the summed length of
 * FindPath's corners shows whether the wall is in the way. Moved surfaces are noticed once a
 * frame, so a test either runs a frame after a move or calls MarkDirty before asking. Surfaces too
 * large or too far out are covered as well, both at run time and in the scene loader.
 */
#include "engine/DevLog.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "nav/NavAgent.h"
#include "nav/NavWorld.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {
float Flat(const glm::vec3& a, const glm::vec3& b) { return glm::distance(glm::vec2(a.x, a.z), glm::vec2(b.x, b.z)); }

// Fewer than two corners give 0.
float Length(const std::vector<glm::vec3>& corners) {
    float total = 0.0f;
    for (size_t i = 1; i < corners.size(); ++i) total += glm::distance(corners[i - 1], corners[i]);
    return total;
}

// Counts whole lines that match exactly, not lines that contain the text.
long Count(const std::string& line) {
    const auto& lines = DevLog::Lines();
    return std::count(lines.begin(), lines.end(), line);
}

// The wall fixture after its first frame: the mesh is built.
class WallWorldTest : public ::testing::Test {
protected:
    WallWorldTest() {
        EXPECT_TRUE(engine.scenes.LoadSceneNow("tests/fixtures/nav/wall.json"));
        engine.Frame();
    }
    Engine engine;
    // Fetched before the constructor body loads the scene, so the reference must stay good across
    // the load.
    NavWorld& world = NavWorld::Get(engine);
    glm::vec3 found{0.0f};
};
}  // namespace

TEST_F(WallWorldTest, AMovedSurfaceMovesTheWalkableArea) {
    ASSERT_TRUE(world.NearestPoint({0, 0, 25}, found)) << "the island";
    ASSERT_TRUE(world.NearestPoint({0, 0, 0}, found));
    // The nearest floor is half the wall's thickness plus the agent's radius away, 0.5 + 0.4 = 0.9
    // m; 0.8 leaves some room for the grid.
    EXPECT_GT(Flat(found, {0, 0, 0}), 0.8f) << "the floor nearest to the wall's middle is beside it";

    engine.FindByPath("/Island")->transform.SetLocalPosition({0, 0, 40});
    engine.FindByPath("/Wall")->transform.SetLocalPosition({10, 1, 0});
    engine.Frame();
    // The main ground is still there, but its edge is about 10 m off: NearestPoint finds only
    // floor near the point asked for.
    EXPECT_FALSE(world.NearestPoint({0, 0, 25}, found)) << "the island left";
    ASSERT_TRUE(world.NearestPoint({0, 0, 40}, found)) << "the island came";
    EXPECT_LT(Flat(found, {0, 0, 40}), 0.01f);
    ASSERT_TRUE(world.NearestPoint({0, 0, 0}, found)) << "where the wall stood is floor";
    EXPECT_LT(Flat(found, {0, 0, 0}), 0.01f);
    ASSERT_TRUE(world.NearestPoint({10, 0, 0}, found));
    EXPECT_GT(Flat(found, {10, 0, 0}), 0.8f) << "where it stands now is not";

    std::vector<glm::vec3> corners;
    bool partial = false;
    std::string error;
    ASSERT_TRUE(world.FindPath({-5, 0, 0}, {5, 0, 0}, corners, partial, error)) << error;
    EXPECT_NEAR(Length(corners), 10.0f, 0.05f) << "straight across now";
    ASSERT_TRUE(world.FindPath({5, 0, 0}, {14, 0, 0}, corners, partial, error)) << error;
    // The ends are 9 m apart with the wall between them, so each half of the way round is about
    // hypot(4.5, 6.4) = 7.8 m, against 9 m straight through.
    EXPECT_GT(Length(corners), 2 * std::hypot(4.5f, 6.4f) - 0.5f) << "around the wall in its new place";
}

TEST_F(WallWorldTest, MarkDirtyShowsAMoveWithinTheSameFrame) {
    engine.FindByPath("/Island")->transform.SetLocalPosition({0, 0, 40});
    EXPECT_TRUE(world.NearestPoint({0, 0, 25}, found)) << "this frame's look at the surfaces was before the move";
    // Makes the next query look at the surfaces again without waiting for a frame.
    world.MarkDirty();
    EXPECT_FALSE(world.NearestPoint({0, 0, 25}, found));
    EXPECT_TRUE(world.NearestPoint({0, 0, 40}, found));
}

TEST(NavWorldTest, ASurfaceFarOutIsLeftOutWithOneErrorAndTheRestIsWalkable) {
    DevLog::ClearLines();
    Engine engine;
    ASSERT_TRUE(engine.scenes.LoadSceneNow("tests/fixtures/nav/far.json"));
    auto* police = engine.FindByPath("/Police")->GetComponent<NavAgent>();
    police->SetDestination({5, 0, 5});
    // Three seconds of frames give the error every chance to repeat, and it must still be logged
    // only once. The agent's arrival shows that the rest of the mesh was built.
    engine.RunFrames(60 * 3);
    EXPECT_TRUE(police->hasArrived());
    EXPECT_EQ(Count("NavSurface /Far: its box reaches past the navigation mesh, which ends 100 km from the world's "
                    "origin; it is left out of the navigation mesh"),
              1);
}

TEST(NavWorldTest, NavSurfacesTooLargeOrTooFarOutAreRefusedByTheLoader) {
    struct Case {
        std::string file, message;
    };
    const std::string dir = "tests/fixtures/nav/bad_content/scenes/";
    // The first two break the limit on size, one of them on a nested object to show that the full
    // path is named. The third breaks the limit on the centre.
    const Case cases[] = {
        {"huge_ground.json",
         "/Ground: NavSurface.size: must be 0 to 10000 m on every axis, got [10000000, 0.2, 10000000]"},
        {"wide_ground.json",
         "/Yard/Ground: NavSurface.size: must be 0 to 10000 m on every axis, got [1000000, 0.2, 1000000]"},
        {"far_center.json",
         "/Ground: NavSurface.center: must be -100000 to 100000 m on every axis, got [0, 0, -200000]"},
    };
    for (const Case& c : cases) {
        // A fresh engine for each file, so nothing carries over from the scene refused before.
        Engine engine;
        std::string error;
        EXPECT_FALSE(engine.scenes.LoadSceneNow(dir + c.file, &error)) << c.file;
        // Searched for rather than compared, since the error may hold more text around the file
        // name and message.
        EXPECT_NE(error.find(c.file + ": " + c.message), std::string::npos) << error;
    }
}
