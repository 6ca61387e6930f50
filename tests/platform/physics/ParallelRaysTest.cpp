// Parallel rays give what one ray cast each would: hits, misses, layers and reach.
#include "PhysicsFixture.h"

#include "physics/RaycastHit.h"

#include <memory>
#include <string>
#include <vector>

namespace {

// The single cast serves as the reference, so these tests pin down that the two ways of casting
// agree, not what either should find.
class ParallelRaysTest : public PhysicsFixture {
protected:
    // Casts the fan together and one by one; each ray must find the same.
    void ExpectSameAsSingleCasts(const std::vector<glm::vec3>& origins, const glm::vec3& direction, float reach,
                                 int mask, const std::string& when) {
        std::vector<RaycastHit> hits(origins.size());
        // A vector of bool packs its values into bits and cannot hand out a bool pointer, which
        // the parallel cast needs.
        std::unique_ptr<bool[]> found(new bool[origins.size()]);
        world().RaycastParallel(origins.data(), static_cast<int>(origins.size()), direction, reach, hits.data(),
                                found.get(), mask);
        for (size_t i = 0; i < origins.size(); ++i) {
            RaycastHit one;
            const bool single = world().Raycast(origins[i], direction, reach, one, mask);
            // On a mismatch this returns from the helper only; the calling test carries on with
            // its next comparison.
            ASSERT_EQ(found[i], single) << when << ", ray " << i;
            // After a miss the contents of the hit are not compared, so callers must look at the
            // found flag first.
            if (!single) continue;
            EXPECT_EQ(hits[i].collider, one.collider) << when << ", ray " << i;
            EXPECT_EQ(hits[i].point, one.point) << when << ", ray " << i;
            EXPECT_EQ(hits[i].rigidBody, one.rigidBody) << when << ", ray " << i;
        }
    }
};

TEST_F(ParallelRaysTest, EachRayFindsWhatItsOwnCastWouldFind) {
    Ground();
    StaticBox("Near", {0, 1, 6}, {1, 1, 1});
    StaticBox("Far", {3, 1, 9.8f}, {1, 1, 1});
    StaticBox("Beyond", {-3, 1, 12}, {1, 1, 1});
    BoxCollider* other = StaticBox("OtherLayer", {6, 1, 5}, {1, 1, 1});
    other->gameObject().layer = 3;
    Ball("Rolling", {-6, 1, 4});
    engine.Frame();
    // Far is centred 9.8 m out, so its near face is within the 10 m reach, while Beyond at 12 m
    // stays out of it. The last ray, at x = 1.5, passes between Near and Far.
    const glm::vec3 origins[] = {{0, 1, 0}, {3, 1, 0}, {-3, 1, 0}, {6, 1, 0}, {-6, 1, 0}, {1.5f, 1, 0}};
    // A mask has one bit per layer: 1 selects layer 0, and 1 << 3 selects the layer given to
    // OtherLayer above.
    for (int mask : {PhysicsWorld::allLayers, 1, 1 << 3}) {
        RaycastHit hits[6];
        bool found[6];
        // The direction has length 2 here but 1 in the single cast, so equal distances show that
        // its length changes neither the reach nor the result.
        world().RaycastParallel(origins, 6, {0, 0, 2}, 10.0f, hits, found, mask);
        for (int i = 0; i < 6; ++i) {
            RaycastHit one;
            const bool single = world().Raycast(origins[i], {0, 0, 1}, 10.0f, one, mask);
            ASSERT_EQ(found[i], single) << "ray " << i << " mask " << mask;
            if (!single) continue;
            EXPECT_EQ(hits[i].collider, one.collider) << i;
            EXPECT_FLOAT_EQ(hits[i].distance, one.distance) << i;
            EXPECT_EQ(hits[i].point, one.point) << i;
            EXPECT_EQ(hits[i].rigidBody, one.rigidBody) << i;
        }
        if (mask == PhysicsWorld::allLayers) {
            const bool expected[] = {true, true, false, true, true, false};
            for (int i = 0; i < 6; ++i) EXPECT_EQ(found[i], expected[i]) << "ray " << i;
        }
    }
    RaycastHit hits[1];
    // Starting from true proves that the call writes the flag even when it casts nothing.
    bool found[1] = {true};
    world().RaycastParallel(origins, 1, {0, 0, 0}, 10.0f, hits, found);
    EXPECT_FALSE(found[0]) << "no direction: nothing";
}

// Between steps the fan sees what one cast sees: bodies where the last step left them,
// bodies added since, none of those taken away, and nothing through trigger volumes.
TEST_F(ParallelRaysTest, BetweenStepsTheRaysSeeTheWorldAsOneCastDoes) {
    Ground();
    // The trigger volume lies across the whole fan, in front of the ball ahead, so the rays have
    // to pass through it.
    StaticBox("Zone", {0, 1, 5}, {8, 2, 2}, true);
    RigidBody* ahead = Ball("Ahead", {0, 1, 8}, 0.5f, false);
    ahead->SetVelocity({0, 0, -3});
    RigidBody* crossing = Ball("Crossing", {-6, 1, 6}, 0.5f, false);
    // At 12 m/s the ball moves 0.2 m per frame and covers about 8 m in the 40 frames, from x = -6
    // to about 2, sweeping across the fan.
    crossing->SetVelocity({12, 0, 0});
    const std::vector<glm::vec3> fan{{0, 1, 0}, {0.6f, 1, 0}, {-0.6f, 1, 0}, {2, 1, 0}};
    for (int frame = 0; frame < 40; ++frame) {
        engine.Frame();
        ExpectSameAsSingleCasts(fan, {0, 0, 1}, 10.0f, PhysicsWorld::allLayers, "frame " + std::to_string(frame));
        // Added after this frame's comparison, so the box is first compared in frame 11, in the
        // path of the ray at x = 2.
        if (frame == 10) StaticBox("Dropped", {2, 1, 4}, {1, 1, 1});
        if (frame != 20) continue;
        engine.Destroy(&ahead->gameObject());
        // No frame runs after the destroy, so both kinds of cast must already agree about the
        // removed body.
        ExpectSameAsSingleCasts(fan, {0, 0, 1}, 10.0f, PhysicsWorld::allLayers, "just after the removal");
    }
}

TEST_F(ParallelRaysTest, LongRaysAndWideFansFindWhatOneCastFinds) {
    Ground();
    for (int i = 0; i < 12; ++i) StaticBox("Post", {-300.0f + 60.0f * static_cast<float>(i), 1, 400}, {1, 2, 1});
    Ball("Far", {5, 1, 900}, 0.5f, false);
    engine.Frame();
    std::vector<glm::vec3> fan;
    // Rays stand 25 m apart and posts 60 m apart, so only those at x = -300, 0 and 300 meet a
    // post; the others pass at least 5 m from one.
    for (int i = 0; i < 25; ++i) fan.push_back({-300.0f + 25.0f * static_cast<float>(i), 1, 0});
    // This extra ray misses every post and reaches the ball 900 m out, close to the end of the
    // 1000 m reach.
    fan.push_back({5, 1, 0});
    ExpectSameAsSingleCasts(fan, {0, 0, 1}, 1000.0f, PhysicsWorld::allLayers, "a wide fan");
    ExpectSameAsSingleCasts({{5, 1, 0}}, {0, 0, 1}, 1.0e9f, PhysicsWorld::allLayers, "one ray of any length");
    ExpectSameAsSingleCasts({{5, 1, 0}}, {0, -1, 0.01f}, 1.0e9f, PhysicsWorld::allLayers, "down to the ground");
}

}  // namespace
