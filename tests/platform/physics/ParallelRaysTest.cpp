// Parallel rays give what one ray cast each would: hits, misses, layers and reach.
#include "PhysicsFixture.h"

#include "physics/RaycastHit.h"

namespace {

using ParallelRaysTest = PhysicsFixture;

TEST_F(ParallelRaysTest, EachRayFindsWhatItsOwnCastWouldFind) {
    Ground();
    StaticBox("Near", {0, 1, 6}, {1, 1, 1});
    StaticBox("Far", {3, 1, 9.8f}, {1, 1, 1});
    StaticBox("Beyond", {-3, 1, 12}, {1, 1, 1});
    BoxCollider* other = StaticBox("OtherLayer", {6, 1, 5}, {1, 1, 1});
    other->gameObject().layer = 3;
    Ball("Rolling", {-6, 1, 4});
    engine.Frame();
    const glm::vec3 origins[] = {{0, 1, 0}, {3, 1, 0}, {-3, 1, 0}, {6, 1, 0}, {-6, 1, 0}, {1.5f, 1, 0}};
    for (int mask : {PhysicsWorld::allLayers, 1, 1 << 3}) {
        RaycastHit hits[6];
        bool found[6];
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
    bool found[1] = {true};
    world().RaycastParallel(origins, 1, {0, 0, 0}, 10.0f, hits, found);
    EXPECT_FALSE(found[0]) << "no direction: nothing";
}

}  // namespace
