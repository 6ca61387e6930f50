/*
 * Checks the math of object poses and the seeded random numbers. The pose tests build small
 * hierarchies, change local or world values and compare the world pose that Transform reports with
 * one worked out by hand or by the Composed helpers. Those helpers read only local values and walk
 * up through the parents, so a stale cached world pose shows up as a difference. Hand-worked poses
 * are compared with a small tolerance, the composed ones exactly.
 */
#include <gtest/gtest.h>

#include "Recorder.h"
#include "engine/Random.h"

#include <glm/gtc/epsilon.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include <functional>

namespace {
// Each component may differ by up to 1e-4, which absorbs the rounding of sines and cosines: a 90
// degree turn rarely gives an exact 0.
bool Near(const glm::vec3& a, const glm::vec3& b) { return glm::all(glm::epsilonEqual(a, b, 1e-4f)); }

// The world pose worked out afresh from the local ones, the long way round.
glm::mat4 ComposedMatrix(const GameObject& o) {
    const Transform& t = o.transform;
    // Read from right to left for a point: scale, then rotate, then move. Another order would let
    // the scale or the rotation change the offset as well.
    const glm::mat4 local = glm::translate(glm::mat4(1.0f), t.localPosition()) * glm::mat4_cast(t.localRotation()) *
                            glm::scale(glm::mat4(1.0f), t.localScale());
    // The parent's matrix goes on the left, so the local pose is applied first and the root's
    // last.
    return o.parent() ? ComposedMatrix(*o.parent()) * local : local;
}

// Multiplies the rotations on their own instead of taking them from the matrix, where scale is
// mixed into the axes.
glm::quat ComposedRotation(const GameObject& o) {
    return o.parent() ? ComposedRotation(*o.parent()) * o.transform.localRotation() : o.transform.localRotation();
}
}  // namespace

TEST(TransformTest, EulerAnglesApplyZThenXThenYAboutWorldAxes) {
    // z 90 turns x onto y; then x 90 turns y onto z; then y 90 turns z onto x.
    const glm::quat q = Transform::FromEuler({90, 90, 90});
    EXPECT_TRUE(Near(q * glm::vec3(1, 0, 0), glm::vec3(1, 0, 0)));
    const glm::quat yaw = Transform::FromEuler({0, 90, 0});
    EXPECT_TRUE(Near(yaw * glm::vec3(0, 0, 1), glm::vec3(1, 0, 0))) << "y 90 turns forward to the right";
    for (glm::vec3 e : {glm::vec3(10, 20, 30), glm::vec3(-45, 170, 5), glm::vec3(80, 300, 359)}) {
        // Compares where the axes end up, not the angles: different angles can mean the same
        // rotation, as -45 and 315 do. Forward and up together fix a rotation completely.
        const glm::quat back = Transform::FromEuler(Transform::ToEuler(Transform::FromEuler(e)));
        EXPECT_TRUE(Near(back * glm::vec3(0, 0, 1), Transform::FromEuler(e) * glm::vec3(0, 0, 1)));
        EXPECT_TRUE(Near(back * glm::vec3(0, 1, 0), Transform::FromEuler(e) * glm::vec3(0, 1, 0)));
    }
}

TEST_F(EngineTest, ChildWorldPoseComposesAndPlacingAtAMarkerCopiesWorldPose) {
    GameObject* parent = scene.CreateObject("P");
    parent->transform.SetLocalPosition({10, 0, 0});
    parent->transform.SetLocalEulerAngles({0, 90, 0});
    GameObject* child = parent->CreateChild("C");
    child->transform.SetLocalPosition({0, 0, 2});
    // The parent's 90 degree turn takes the child's (0, 0, 2) to (2, 0, 0), and adding the
    // parent's (10, 0, 0) gives (12, 0, 0).
    EXPECT_TRUE(Near(child->transform.position(), {12, 0, 0}));

    GameObject* truck = scene.CreateObject("Truck");
    truck->transform.PlaceAt(child->transform);
    EXPECT_TRUE(Near(truck->transform.position(), {12, 0, 0}));
    // The truck has no parent and was never turned, so this forward can only come from the
    // marker's world rotation, which the marker itself inherits from its parent.
    EXPECT_TRUE(Near(truck->transform.forward(), {1, 0, 0}));

    // If only the local values were kept, the child would jump to (0, 0, 2) once it is a root.
    child->SetParent(nullptr);  // keeps its world pose
    EXPECT_TRUE(Near(child->transform.position(), {12, 0, 0}));
    EXPECT_EQ(child->Path(), "/C");
}

TEST_F(EngineTest, AWorldPoseReadAfterAnAncestorMovedIsExact) {
    // Three levels, so a change at the root has to reach the leaf through an object that wasn't
    // touched itself. Other is a second root to move the middle under.
    GameObject* root = scene.CreateObject("Root");
    GameObject* middle = root->CreateChild("Middle");
    GameObject* leaf = middle->CreateChild("Leaf");
    GameObject* other = scene.CreateObject("Other");
    root->transform.SetLocalPosition({3, 1, -2});
    middle->transform.SetLocalPosition({0.5f, 0.25f, 4});
    middle->transform.SetLocalEulerAngles({10, 35, 0});
    leaf->transform.SetLocalPosition({1, 2, 3});
    other->transform.SetLocalPosition({-7, 0, 9});
    other->transform.SetLocalEulerAngles({0, 0, 30});

    // The moves build on each other: each starts from the hierarchy the one before left, so their
    // order matters and adding or removing one changes the poses in those after it.
    struct Move {
        const char* what;
        std::function<void()> apply;
    };
    const Move moves[] = {
        {"nothing moved", [] {}},
        {"the root moved",
         [&] {
             root->transform.SetLocalPosition({-4, 2, 8});
         }},
        {"the root turned",
         [&] {
             root->transform.SetLocalEulerAngles({0, 90, 0});
         }},
        {"the root scaled",
         [&] {
             root->transform.SetLocalScale({2, 2, 2});
         }},
        {"the middle placed in the world",
         [&] {
             middle->transform.SetPosition({1, 1, 1});
         }},
        {"the middle turned about the world",
         [&] {
             middle->transform.Rotate({0, 0, 45}, true);
         }},
        {"the middle moved under another parent", [&] { middle->SetParent(other, false); }},
        {"the middle moved keeping its pose", [&] { middle->SetParent(root); }},
        {"the new parent moved",
         [&] {
             other->transform.Translate({0, 5, 0});
         }},
        {"the middle moved twice, read, and moved again",
         [&] {
             middle->transform.SetLocalPosition({2, 0, 0});
             middle->transform.SetLocalPosition({3, 0, 0});
             // The result is dropped on purpose. Reading between two changes brings the pose up to
             // date, so the next change has to mark it as outdated again.
             middle->transform.position();
             middle->transform.SetLocalPosition({4, 0, 1});
         }},
        {"the root read, moved, read and moved again",
         [&] {
             other->transform.position();
             other->transform.SetLocalPosition({1, 2, 3});
             other->transform.position();
             other->transform.SetLocalScale({1, 3, 1});
         }},
        {"the leaf placed at a marker", [&] { leaf->transform.PlaceAt(other->transform); }},
    };
    for (const Move& move : moves) {
        SCOPED_TRACE(move.what);
        leaf->transform.position();  // read before the move: the cached pose must not outlive it
        move.apply();
        // Worked out after the move and from local values alone, so it doesn't depend on any world
        // pose read earlier.
        const glm::mat4 expected = ComposedMatrix(*leaf);
        // Compared exactly, with no tolerance. This works only while Transform multiplies in the
        // same order as the helper; even an equivalent formula could differ in the last bits.
        EXPECT_EQ(leaf->transform.LocalToWorld(), expected);
        // The fourth column of the matrix holds the world position.
        EXPECT_EQ(leaf->transform.position(), glm::vec3(expected[3]));
        EXPECT_EQ(leaf->transform.rotation(), ComposedRotation(*leaf));
        const glm::vec3 point(0.5f, -1, 2);
        // The 1 as fourth component makes the translation count; with 0 the point would be treated
        // as a direction.
        EXPECT_EQ(leaf->transform.TransformPoint(point), glm::vec3(expected * glm::vec4(point, 1)));
        EXPECT_EQ(leaf->transform.InverseTransformPoint(point),
                  glm::vec3(glm::inverse(expected) * glm::vec4(point, 1)));
    }
}

TEST(RandomTest, IntegerRangesAreHalfOpenAndSeedsRepeat) {
    // Both start from the same seed and are drawn from once per pass, so they have to stay in step
    // through the whole loop.
    Random a(7), b(7);
    bool sawMin = false;
    for (int i = 0; i < 2000; ++i) {
        const int n = a.Range(150, 250);
        ASSERT_GE(n, 150);
        ASSERT_LT(n, 250);
        // With 100 possible values, 2000 draws are ample to meet the lowest one, and the fixed
        // seed makes the outcome the same in each run.
        sawMin = sawMin || n == 150;
        ASSERT_EQ(n, b.Range(150, 250));
    }
    EXPECT_TRUE(sawMin);
    // The upper end is left out, so from 5 to 6 only 5 is possible.
    EXPECT_EQ(a.Range(5, 6), 5);
    EXPECT_EQ(a.Range(5, 5), 5) << "an empty range gives its minimum";
    const float f = a.Range(1.0f, 2.0f);
    // For floats the upper end is accepted as well, unlike for integers.
    EXPECT_TRUE(f >= 1.0f && f <= 2.0f);
}
