/*
 * Checks what a physics raycast reports and what it passes over. The constructor lines up a
 * trigger volume, a solid box and a ball along +z, and Cast shoots from the origin down that line,
 * so that changing the mask, the reach or the ignored object changes which of them is hit.
 */
#include "PhysicsFixture.h"

#include "engine/GameObject.h"

namespace {
class RaycastTest : public PhysicsFixture {
protected:
    RaycastTest() {
        near = StaticBox("Near", {0, 0, 5}, {2, 2, 1});
        // A layer of its own lets a mask leave out this box alone.
        near->gameObject().layer = 3;
        far = Ball("Far", {0, 0, 10}, 0.5f, false);
        // It spans z = 1.5 to 2.5, in front of both solid targets, so a ray that stopped at
        // triggers would fail the tests.
        StaticBox("Volume", {0, 0, 2}, {4, 4, 1}, true);
    }
    bool Cast(RaycastHit& hit, int mask = PhysicsWorld::allLayers, float reach = 100.0f,
              const GameObject* ignore = nullptr) {
        // The direction has length 2 on purpose: the distances expected below are in world units,
        // not in multiples of the direction.
        return world().Raycast({0, 0, 0}, {0, 0, 2}, reach, hit, mask, ignore);
    }
    BoxCollider* near;
    RigidBody* far;
};
}  // namespace

TEST_F(RaycastTest, ReturnsTheNearestHitPastTriggerVolumesWithPointNormalAndBody) {
    RaycastHit hit;
    ASSERT_TRUE(Cast(hit));
    EXPECT_EQ(hit.collider, near);
    EXPECT_EQ(hit.rigidBody, nullptr);
    EXPECT_EQ(hit.bodyObject(), &near->gameObject());
    // The box is 1 deep around z = 5, so its near face is at 4.5, and the normal points back at
    // the ray.
    EXPECT_NEAR(hit.point.z, 4.5f, 1e-3f);
    EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
    EXPECT_NEAR(hit.normal.z, -1.0f, 1e-4f);
}

TEST_F(RaycastTest, TheMaskPassesOverOtherLayers) {
    RaycastHit hit;
    // Clearing bit 3 drops the near box, so the ray goes on to the ball's surface at 10 - 0.5 =
    // 9.5.
    ASSERT_TRUE(Cast(hit, ~(1 << 3)));
    EXPECT_EQ(hit.rigidBody, far);
    EXPECT_EQ(hit.bodyObject(), &far->gameObject());
    EXPECT_NEAR(hit.point.z, 9.5f, 1e-3f);
    EXPECT_NEAR(hit.distance, 9.5f, 1e-3f);
    EXPECT_FALSE(Cast(hit, 1 << 7));
}

TEST_F(RaycastTest, AnIgnoredObjectAndTheReachAreRespected) {
    RaycastHit hit;
    ASSERT_TRUE(Cast(hit, PhysicsWorld::allLayers, 100.0f, &near->gameObject()));
    EXPECT_EQ(hit.rigidBody, far);
    // A reach of 4 ends half a unit before the face at 4.5.
    EXPECT_FALSE(Cast(hit, PhysicsWorld::allLayers, 4.0f));
    // A direction of zero length counts as a miss.
    EXPECT_FALSE(world().Raycast({0, 0, 0}, {0, 0, 0}, 100.0f, hit));
}

TEST_F(RaycastTest, AChildColliderIsHitAsPartOfItsBody) {
    GameObject* truck = Object("Truck", {5, 0, 0});
    auto* body = truck->AddComponent<RigidBody>();
    body->useGravity = false;
    GameObject* tank = Object("Tank", {0, 0, 3}, truck);
    auto* box = tank->AddComponent<BoxCollider>();
    RaycastHit hit;
    ASSERT_TRUE(world().Raycast({5, 0, 20}, {0, 0, -1}, 100.0f, hit));
    EXPECT_EQ(hit.collider, box);
    EXPECT_EQ(hit.rigidBody, body);
    EXPECT_EQ(hit.bodyObject(), truck);
    // The tank sits 3 along z from the truck and keeps its collider's default size; the ray comes
    // from z = 20, so it meets the far face at 3.5.
    EXPECT_NEAR(hit.point.z, 3.5f, 1e-3f);
}
