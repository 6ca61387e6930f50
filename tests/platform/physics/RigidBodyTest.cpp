/*
 * Checks how a single rigid body moves: falling and resting, locked axes, written velocities,
 * moves by code and colliders on child objects. Each test builds a small scene with the fixture,
 * runs it for a set time or frame by frame while pushing, and compares the resulting position and
 * velocity with values worked out from the setup.
 */
#include "PhysicsFixture.h"

#include "engine/GameObject.h"

namespace {
class RigidBodyTest : public PhysicsFixture {};

// The angle of the whole rotation, whatever its axis, so one number catches a turn about any of
// them.
float Turned(const glm::quat& q) { return glm::degrees(glm::angle(q)); }
}  // namespace

TEST_F(RigidBodyTest, ABodyFallsAndComesToRestOnTheGround) {
    Ground();
    RigidBody* ball = Ball("Ball", {0, 5, 0});
    Run(0.5);
    EXPECT_LT(ball->transform().position().y, 4.0f);
    EXPECT_LT(ball->velocity().y, -3.0f);
    Run(4.0);
    // The ball comes to rest with its centre one radius, 0.5, above the ground.
    EXPECT_NEAR(ball->transform().position().y, 0.5f, 0.02f);
    EXPECT_NEAR(ball->speed(), 0.0f, 0.05f);
}

TEST_F(RigidBodyTest, LocksOnAllSixAxesHoldABodyStillUnderAPush) {
    Ground();
    GameObject* crate = Object("Crate", {0, 2, 0});
    crate->AddComponent<BoxCollider>();
    auto* body = crate->AddComponent<RigidBody>();
    body->constraints = BodyConstraints::All();
    body->SetVelocity({3, 0, 0});  // locked axes take no velocity
    RigidBody* ball = Ball("Bullet", {-5, 2, 0}, 0.5f, false);
    ball->mass = 50;
    // The ball's centre travels 4 m to contact in 0.2 s and drifts 0.1 m along z meanwhile, so the
    // blow would also spin a crate that was free to turn.
    ball->SetVelocity({20, 0, 0.5f});  // strikes the crate off-centre
    for (int i = 0; i < 120; ++i) {
        // The push is given again before every frame, so the locks have to hold against a lasting
        // force as well as the strike.
        body->AddForce({5000, 0, 3000});
        engine.Frame();
    }
    EXPECT_EQ(crate->transform.position(), glm::vec3(0, 2, 0));
    EXPECT_LT(Turned(crate->transform.rotation()), 1e-3f);
    EXPECT_EQ(body->velocity(), glm::vec3(0.0f));
    EXPECT_LT(ball->transform().position().x, 0.0f);  // it bounced off

    body->constraints = BodyConstraints::None();  // released: gravity takes it
    Run(1.0);
    EXPECT_LT(crate->transform.position().y, 1.0f);
}

TEST_F(RigidBodyTest, EachLockHoldsItsOwnAxis) {
    struct Case {
        unsigned locks;
        glm::vec3 push;
        glm::bvec3 moves;
    };
    // Gravity is on, so y counts as moving wherever it is not locked: with no locks and a push
    // along x, both x and y are expected to change.
    const Case cases[] = {
        {BodyConstraints::FreezePositionY, {10, 0, 0}, {true, false, false}},
        {BodyConstraints::FreezePositionX | BodyConstraints::FreezePositionY, {10, 0, 10}, {false, false, true}},
        {BodyConstraints::FreezePosition, {10, 10, 10}, {false, false, false}},
        {0, {10, 0, 0}, {true, true, false}},
    };
    for (const Case& c : cases) {
        RigidBody* ball = Ball("Ball", {0, 10, 0});
        ball->constraints.bits = c.locks;
        for (int i = 0; i < 30; ++i) {
            ball->AddForce(c.push);
            engine.Frame();
        }
        const glm::vec3 moved = ball->transform().position() - glm::vec3(0, 10, 0);
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_EQ(std::abs(moved[axis]) > 1e-3f, c.moves[axis]) << "locks " << c.locks << " axis " << axis;
        }
        // The next case starts a ball at the same point, so this one is removed first and a frame
        // is run.
        engine.Destroy(&ball->gameObject());
        engine.Frame();
    }
}

TEST_F(RigidBodyTest, VelocityReadsAndWritesAndAMoveByCodeTeleports) {
    RigidBody* ball = Ball("Ball", {0, 0, 0}, 0.5f, false);
    ball->SetVelocity({3, 0, 0});
    Run(1.0);
    // 3 m/s for 1 s gives 3 m; the tolerance of 0.06 covers one frame's travel, 3 / 60 = 0.05.
    EXPECT_NEAR(ball->transform().position().x, 3.0f, 0.06f);
    EXPECT_NEAR(ball->velocity().x, 3.0f, 1e-4f);

    ball->transform().SetLocalPosition({0, 0, 50});
    Run(0.5);
    EXPECT_NEAR(ball->transform().position().z, 50.0f, 1e-4f);
    // The write set x back to 0, and half a second at the kept 3 m/s brings it to 1.5.
    EXPECT_NEAR(ball->transform().position().x, 1.5f, 0.06f);  // the velocity was kept

    // Unlike a plain write to the transform, Teleport also stops the body.
    world().Teleport(ball->gameObject());
    EXPECT_EQ(ball->velocity(), glm::vec3(0.0f));
}

TEST_F(RigidBodyTest, ACompoundRestsOnItsLowestCollider) {
    Ground();
    GameObject* cart = Object("Cart", {0, 3, 0});
    cart->AddComponent<RigidBody>()->mass = 20;
    GameObject* leg = Object("Leg", {0, -1, 0}, cart);
    leg->AddComponent<BoxCollider>()->size = {2, 0.5f, 2};
    Run(3.0);
    // The leg's centre is 1 below the cart and its half height is 0.25, so the cart rests at 1.25.
    // The leg has no body of its own and carries the cart's.
    EXPECT_NEAR(cart->transform.position().y, 1.25f, 0.02f);
}
