/*
 * Checks that a car's wheels find the ground that is under them now, whatever kind of body it is
 * and however it got there. A car is set on slabs or pads and run until it settles; then the
 * ground or the car is moved, removed or replaced and the wheels are asked again whether they are
 * grounded. Height checks show that they stand on the surface meant and not on another one.
 */
#include "PhysicsFixture.h"

#include "engine/GameObject.h"
#include "physics/PhysicsWheel.h"

#include <algorithm>

namespace {
constexpr float wheelRadius = PhysicsFixture::wheelRadius;

struct Wheels {
    std::vector<PhysicsWheel*> list;
    // True for an empty list, as is NoneGrounded, so the list must have been filled by Car before
    // either result means anything.
    bool AllGrounded() const {
        return std::all_of(list.begin(), list.end(), [](PhysicsWheel* w) { return w->isGrounded(); });
    }
    bool NoneGrounded() const {
        return std::none_of(list.begin(), list.end(), [](PhysicsWheel* w) { return w->isGrounded(); });
    }
    // The wheels' centres stand a radius above `top`.
    void ExpectStandingOn(float top) const {
        for (PhysicsWheel* w : list) EXPECT_NEAR(w->worldPosition().y, top + wheelRadius, 0.03f);
    }
};

class WheelGroundTest : public PhysicsFixture {
protected:
    GameObject* Car(const glm::vec3& at, Wheels& wheels) { return PhysicsFixture::Car(at, wheels.list); }
    // Builds a slab one unit thick whose upper face is at `top`: for top 2 the centre goes to 1.5.
    // The y of `at` is ignored. It is static until the caller adds a RigidBody to the result.
    GameObject* Slab(const std::string& name, const glm::vec3& at, float top) {
        GameObject* slab = Object(name, {at.x, top - 0.5f, at.z});
        slab->AddComponent<BoxCollider>()->size = {6, 1, 8};
        return slab;
    }
    Wheels wheels;
};
}  // namespace

TEST_F(WheelGroundTest, WheelsStandOnStaticMovingAndKinematicBodiesAlike) {
    struct Case {
        const char* ground;
        glm::vec3 at;
        float top;
        Wheels wheels;
    };
    // The sites are 1000 apart so that no car can rest on another's ground.
    std::vector<Case> cases{{"a static ground larger than the grid's cells", {0, 0, 0}, 0.0f, {}},
                            {"a static pad", {1000, 0, 0}, 1.0f, {}},
                            {"a kinematic platform", {2000, 0, 0}, 2.0f, {}},
                            {"a heavy crate on a pad", {3000, 0, 0}, 1.0f, {}}};
    Ground();
    Slab("Pad", cases[1].at, cases[1].top);
    Slab("Platform", cases[2].at, cases[2].top)->AddComponent<RigidBody>()->isKinematic = true;
    Slab("Under", cases[3].at, 0.0f);
    // The crate fills y 0 to 1 on top of the lower slab. It is neither static nor kinematic, so
    // the wheels stand on a body that is itself simulated.
    Slab("Crate", cases[3].at, cases[3].top)->AddComponent<RigidBody>()->mass = 20000.0f;
    for (Case& c : cases) Car({c.at.x, c.top, c.at.z}, c.wheels);
    Run(1.5);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ground);
        EXPECT_TRUE(c.wheels.AllGrounded());
        c.wheels.ExpectStandingOn(c.top);
    }
}

TEST_F(WheelGroundTest, StaticGroundMovedInOrOutOrRemovedOrMadeIsStoodOnWhereItIsNow) {
    BoxCollider* pad = StaticBox("Pad", {0, -0.5f, 0}, {6, 1, 8});
    BoxCollider* spare = StaticBox("Spare", {-80, -0.5f, 0}, {6, 1, 8});
    GameObject* car = Car({0, 0, 0}, wheels);
    Run(1.0);
    ASSERT_TRUE(wheels.AllGrounded());

    pad->transform().SetLocalPosition({50, -0.5f, 0});  // moved by code
    // Two frames are too short for the car to fall far, so the wheels lose contact because the pad
    // has gone, not because the car has dropped away.
    engine.RunFrames(2);
    EXPECT_TRUE(wheels.NoneGrounded()) << "the pad went from under the wheels";

    // Half the pad's thickness is 0.5, so its top comes to 0.4 below the car's position.
    spare->transform().SetLocalPosition(car->transform.position() - glm::vec3(0, 0.9f, 0));
    engine.RunFrames(2);
    EXPECT_TRUE(wheels.AllGrounded()) << "the spare pad came under them";

    engine.Destroy(&spare->gameObject());
    engine.RunFrames(2);
    EXPECT_TRUE(wheels.NoneGrounded()) << "removed";

    // The top is 0.5 below the car this time, and a full second leaves it time to land.
    StaticBox("NewPad", car->transform.position() - glm::vec3(0, 1.0f, 0), {6, 1, 8});
    Run(1.0);
    EXPECT_TRUE(wheels.AllGrounded()) << "a pad made under a falling car";
}

TEST_F(WheelGroundTest, ATeleportedCarFindsTheGroundWhereItLands) {
    StaticBox("Here", {0, -0.5f, 0}, {6, 1, 8});
    StaticBox("FarAway", {900, 2.5f, -700}, {6, 1, 8});
    GameObject* marker = Object("Marker", {900, 3.6f, -700});
    GameObject* car = Car({0, 0, 0}, wheels);
    Run(1.0);
    ASSERT_TRUE(wheels.AllGrounded());
    // The transform is placed first and the world told afterwards. The marker is 0.6 above the far
    // pad, whose top is at 2.5 + 0.5 = 3.
    car->transform.PlaceAt(marker->transform);
    world().Teleport(*car);
    Run(1.0);
    EXPECT_TRUE(wheels.AllGrounded());
    wheels.ExpectStandingOn(3.0f);
}
