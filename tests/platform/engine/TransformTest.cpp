#include <gtest/gtest.h>

#include "Recorder.h"
#include "engine/Random.h"

#include <glm/gtc/epsilon.hpp>

namespace {
bool Near(const glm::vec3& a, const glm::vec3& b) { return glm::all(glm::epsilonEqual(a, b, 1e-4f)); }
}  // namespace

TEST(TransformTest, EulerAnglesApplyZThenXThenYAboutWorldAxes) {
    // z 90 turns x onto y; then x 90 turns y onto z; then y 90 turns z onto x.
    const glm::quat q = Transform::FromEuler({90, 90, 90});
    EXPECT_TRUE(Near(q * glm::vec3(1, 0, 0), glm::vec3(1, 0, 0)));
    const glm::quat yaw = Transform::FromEuler({0, 90, 0});
    EXPECT_TRUE(Near(yaw * glm::vec3(0, 0, 1), glm::vec3(1, 0, 0))) << "y 90 turns forward to the right";
    for (glm::vec3 e : {glm::vec3(10, 20, 30), glm::vec3(-45, 170, 5), glm::vec3(80, 300, 359)}) {
        const glm::quat back = Transform::FromEuler(Transform::ToEuler(Transform::FromEuler(e)));
        EXPECT_TRUE(Near(back * glm::vec3(0, 0, 1), Transform::FromEuler(e) * glm::vec3(0, 0, 1)));
        EXPECT_TRUE(Near(back * glm::vec3(0, 1, 0), Transform::FromEuler(e) * glm::vec3(0, 1, 0)));
    }
}

TEST_F(EngineTest, ChildWorldPoseComposesAndPlacingAtAMarkerCopiesWorldPose) {
    GameObject* parent = scene.CreateObject("P");
    parent->transform.localPosition = {10, 0, 0};
    parent->transform.SetLocalEulerAngles({0, 90, 0});
    GameObject* child = parent->CreateChild("C");
    child->transform.localPosition = {0, 0, 2};
    EXPECT_TRUE(Near(child->transform.position(), {12, 0, 0}));

    GameObject* truck = scene.CreateObject("Truck");
    truck->transform.PlaceAt(child->transform);
    EXPECT_TRUE(Near(truck->transform.position(), {12, 0, 0}));
    EXPECT_TRUE(Near(truck->transform.forward(), {1, 0, 0}));

    child->SetParent(nullptr);  // keeps its world pose
    EXPECT_TRUE(Near(child->transform.position(), {12, 0, 0}));
    EXPECT_EQ(child->Path(), "/C");
}

TEST(RandomTest, IntegerRangesAreHalfOpenAndSeedsRepeat) {
    Random a(7), b(7);
    bool sawMin = false;
    for (int i = 0; i < 2000; ++i) {
        const int n = a.Range(150, 250);
        ASSERT_GE(n, 150);
        ASSERT_LT(n, 250);
        sawMin = sawMin || n == 150;
        ASSERT_EQ(n, b.Range(150, 250));
    }
    EXPECT_TRUE(sawMin);
    EXPECT_EQ(a.Range(5, 6), 5);
    EXPECT_EQ(a.Range(5, 5), 5) << "an empty range gives its minimum";
    const float f = a.Range(1.0f, 2.0f);
    EXPECT_TRUE(f >= 1.0f && f <= 2.0f);
}
