/*
 * Parks braked cars and balls on a static ground, waits until they fall asleep, and checks what
 * leaves them asleep and what wakes them. The usual path is BrakedCar, then UntilAsleep, then one
 * change, then a single step. Sleep is observed in two ways: IsSleeping on the body, and the
 * world's count of wheel rays in the last step, which is 4 for one car awake and 0 for it asleep.
 * Frames run at 50 a second, so step counts turn into seconds by dividing by 50.
 */
#include "PhysicsFixture.h"

#include "engine/GameObject.h"
#include "physics/RaycastHit.h"

#include <functional>

namespace {
constexpr float brake = 2000.0f;  // N·m: holds the car

class RigidBodyRestTest : public PhysicsFixture {
protected:
    RigidBodyRestTest() {
        engine.SetFixedFrameRate(50.0f);  // one fixed step a frame
        ground = Ground();
    }

    // A braked car on the ground at `at`.
    RigidBody* BrakedCar(const glm::vec3& at, std::vector<PhysicsWheel*>& list) {
        // Car appends to `list` and the loop brakes whatever is in it, so the list has to come in
        // empty if only this car's wheels are meant.
        GameObject* car = Car(at, list);
        for (PhysicsWheel* w : list) w->brakeTorque = brake;
        return car->GetComponent<RigidBody>();
    }

    void Steps(int count) { engine.RunFrames(count); }

    // Steps until `body` sleeps; false when it is still awake after 10 s.
    bool UntilAsleep(const RigidBody& body) {
        // The check comes before the step, so a body already asleep costs no step; the return
        // looks once more after the 500th.
        for (int step = 0; step < 500; ++step) {
            if (body.IsSleeping()) return true;
            Steps(1);
        }
        return body.IsSleeping();
    }

    // Kept so that a test can move or destroy the ground under a sleeping car.
    BoxCollider* ground;
    std::vector<PhysicsWheel*> wheels;
};
}  // namespace

TEST_F(RigidBodyRestTest, ABrakedCarFallsAsleepAfterTheDelayAndThenCastsNoWheelRays) {
    RigidBody* car = BrakedCar({0, 0, 0}, wheels);
    // Stops five steps short of the delay: a delay of 1 s would give 50 - 5 = 45 steps.
    Steps(static_cast<int>(RigidBody::sleepDelay * 50) - 5);
    EXPECT_FALSE(car->IsSleeping()) << "not before it has stood still for the delay";
    EXPECT_EQ(world().wheelRaysLastStep(), 4);
    ASSERT_TRUE(UntilAsleep(*car));

    // The comparisons below are exact, so the slightest drift over the 200 steps (4 s) fails the
    // test.
    const glm::vec3 position = car->transform().position();
    const glm::quat rotation = car->transform().rotation();
    const glm::vec3 wheelAt = wheels[0]->worldPosition();
    // Writing a value equal to the old one must not count as a change; a different brake torque
    // does wake the car, as the table of causes further down shows.
    for (PhysicsWheel* w : wheels) w->brakeTorque = brake;  // written again, the same
    Steps(200);
    EXPECT_TRUE(car->IsSleeping());
    EXPECT_EQ(world().wheelRaysLastStep(), 0);
    EXPECT_EQ(car->transform().position(), position);
    EXPECT_EQ(car->transform().rotation(), rotation);
    EXPECT_EQ(wheels[0]->worldPosition(), wheelAt);
    EXPECT_TRUE(wheels[0]->isGrounded());
    EXPECT_EQ(car->velocity(), glm::vec3(0.0f));
}

TEST_F(RigidBodyRestTest, ACarDrivenHarderThanItIsBrakedNeverSleeps) {
    RigidBody* car = BrakedCar({0, 0, 0}, wheels);
    // The wall's near face lies at z = 2.6 - 0.1 = 2.5, so the car comes up against it and then
    // stays put.
    StaticBox("Wall", {0, 1, 2.6f}, {10, 2, 0.2f});  // it pushes against this
    for (PhysicsWheel* w : wheels) {
        w->brakeTorque = 0.0f;
        w->motorTorque = 100.0f;
    }
    Steps(300);
    EXPECT_FALSE(car->IsSleeping());
    // Low speed alone must not be enough for sleep: the car is slower than the sleep limit and
    // still has to stay awake because its motor is working.
    EXPECT_LT(car->speed(), RigidBody::sleepSpeed) << "it stands, pushing";
}

TEST_F(RigidBodyRestTest, ASleepingCarWakesTheVeryStepAnythingCouldMoveIt) {
    struct Case {
        const char* cause;
        std::function<void(RigidBody&)> apply;
        bool castsRays;  // in that very step (a contact wakes it during the step, a removal after it)
    };
    // The lambdas read `wheels` and `ground` when they are called, so they act on the car and
    // ground built for the current case, not on those that existed when the table was filled.
    const std::vector<Case> cases{
        {"motor beyond the brake", [&](RigidBody&) { wheels[2]->motorTorque = 3000; }, true},
        {"brake changed", [&](RigidBody&) { wheels[0]->brakeTorque = 1500; }, true},
        {"steering turned", [&](RigidBody&) { wheels[1]->steerAngle = 0.5f; }, true},
        {"wheel tuning changed", [&](RigidBody&) { wheels[3]->suspensionStiffness = 40; }, true},
        {"velocity written",
         [](RigidBody& b) {
             b.SetVelocity({0, 0, 1});
         },
         true},
        {"spin written",
         [](RigidBody& b) {
             b.SetAngularVelocity({0, 1, 0});
         },
         true},
        {"force added",
         [](RigidBody& b) {
             // On 1500 kg this changes the speed by only 100 / 1500 / 50, about 0.0013 m/s in a
             // step, so waking must not depend on the speed gained.
             b.AddForce({0, 0, 100});
         },
         true},
        {"moved by code",
         [](RigidBody& b) { b.transform().SetLocalPosition(b.transform().position() + glm::vec3(0.5f, 0, 0)); }, true},
        {"woken", [](RigidBody& b) { b.WakeUp(); }, true},
        {"the ground moved",
         [&](RigidBody&) {
             ground->transform().SetLocalPosition({0, -0.6f, 0});
         },
         true},
        {"the ground removed", [&](RigidBody&) { engine.Destroy(&ground->gameObject()); }, false},
        {"a static collider made",
         [&](RigidBody&) {
             // The post stands 20 m off and touches nothing; making it anywhere is enough to wake
             // the car.
             StaticBox("Post", {20, 1, 0}, {1, 2, 1});
         },
         true},
        {"hit by an awake body",
         [&](RigidBody& b) {
             // The ball covers only about 3 / 50 = 0.06 m in the one step that follows, so it has
             // to start almost in touch with the roof.
             Ball("Ball", b.transform().position() + glm::vec3(0, 1.6f, 0))->SetVelocity({0, -3, 0});
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cause);
        scene = &engine.scenes.CreateScene("physics");
        ground = Ground();
        // Car appends, so without this wheels[0] would still belong to the previous case's car.
        wheels.clear();
        RigidBody* car = BrakedCar({0, 0, 0}, wheels);
        ASSERT_TRUE(UntilAsleep(*car));
        // Sleep has to last with nothing happening; otherwise the wake below could not be put down
        // to the cause applied.
        Steps(10);
        ASSERT_TRUE(car->IsSleeping());
        c.apply(*car);
        // Exactly one step: a wake that came a step late would fail.
        Steps(1);
        EXPECT_FALSE(car->IsSleeping());
        if (c.castsRays) {
            EXPECT_EQ(world().wheelRaysLastStep(), 4);
        }
    }
}

TEST_F(RigidBodyRestTest, AStaticColliderMadeWakesASleepingCarEvenWhenRaysLookedBeforeTheStep) {
    RigidBody* car = BrakedCar({0, 0, 0}, wheels);
    ASSERT_TRUE(UntilAsleep(*car));
    StaticBox("Post", {20, 1, 0}, {1, 2, 1});
    // A vehicle's sensors looking between steps see the post at once...
    const glm::vec3 origin(20, 1, -5);
    RaycastHit hit;
    bool found = false;
    // One ray from z = -5 meets the post's near face at z = -0.5, 4.5 m along its 10 m. The query
    // has to find the new collider without using up the change that the next step needs to see.
    world().RaycastParallel(&origin, 1, {0, 0, 1}, 10, &hit, &found, PhysicsWorld::allLayers);
    ASSERT_TRUE(found);
    // ...and the step after still wakes the vehicles at rest.
    Steps(1);
    EXPECT_FALSE(car->IsSleeping());
    EXPECT_EQ(world().wheelRaysLastStep(), 4);
}

TEST_F(RigidBodyRestTest, ACarWakesWhenTheBodyItStandsOnStartsMoving) {
    // Centred at 0.5 and 1 m high, the slab has its top at y = 1, which is where the car is put.
    GameObject* slab = Object("Slab", {0, 0.5f, 0});
    slab->AddComponent<BoxCollider>()->size = {6, 1, 8};
    RigidBody* slabBody = slab->AddComponent<RigidBody>();
    slabBody->mass = 5000.0f;
    RigidBody* car = BrakedCar({0, 1, 0}, wheels);
    ASSERT_TRUE(UntilAsleep(*car));
    // The slab must sleep too, so that its own start is what wakes the car.
    ASSERT_TRUE(UntilAsleep(*slabBody));
    Steps(10);
    ASSERT_TRUE(car->IsSleeping());

    slabBody->SetVelocity({0, 0.5f, 0});
    Steps(1);
    EXPECT_FALSE(car->IsSleeping());
    EXPECT_EQ(world().wheelRaysLastStep(), 4);
}

TEST_F(RigidBodyRestTest, ACarSteeringOnlyCreepingTowardsItsAngleStaysAsleep) {
    RigidBody* car = BrakedCar({0, 0, 0}, wheels);
    ASSERT_TRUE(UntilAsleep(*car));
    for (int step = 0; step < 100; ++step) {
        // Every write alters the value, so a plain inequality test would wake the car; only a
        // tolerance keeps it asleep.
        wheels[0]->steerAngle += 0.00005f;  // 0.005° in all
        Steps(1);
    }
    EXPECT_TRUE(car->IsSleeping());
}

TEST_F(RigidBodyRestTest, AWokenCarDrivesOffAsOneThatNeverSlept) {
    std::vector<PhysicsWheel*> keptWheels;
    RigidBody* slept = BrakedCar({0, 0, 0}, wheels);
    RigidBody* kept = BrakedCar({20, 0, 0}, keptWheels);
    for (int step = 0; step < 300; ++step) {
        // Waking it before each step keeps this car from ever sleeping, which makes it the
        // yardstick for the other.
        kept->WakeUp();
        Steps(1);
    }
    ASSERT_TRUE(slept->IsSleeping());
    ASSERT_FALSE(kept->IsSleeping());
    const glm::vec3 sleptFrom = slept->transform().position(), keptFrom = kept->transform().position();
    for (auto* list : {&wheels, &keptWheels}) {
        for (PhysicsWheel* w : *list) {
            w->brakeTorque = 0.0f;
            w->motorTorque = 400.0f;
            w->steerAngle = 5.0f;
        }
    }
    Steps(150);
    // The cars start 20 m apart, so the distances travelled are compared, not the positions.
    const glm::vec3 sleptWent = slept->transform().position() - sleptFrom;
    const glm::vec3 keptWent = kept->transform().position() - keptFrom;
    ASSERT_GT(glm::length(keptWent), 5.0f) << "they drove";
    EXPECT_NEAR(glm::distance(sleptWent, keptWent), 0.0f, 0.02f);
    EXPECT_NEAR(slept->speed(), kept->speed(), 0.02f);
    EXPECT_NEAR(glm::distance(wheels[0]->worldPosition() - sleptFrom, keptWheels[0]->worldPosition() - keptFrom), 0.0f,
                0.02f);
}

TEST_F(RigidBodyRestTest, ASleepingCarStaysInTheTriggerVolumeItStandsIn) {
    // The zone spans y from -0.5 to 2.5 and is wider and longer than the car, so the car stands
    // inside it throughout.
    BoxCollider* zone = StaticBox("Zone", {0, 1, 0}, {6, 3, 8}, true);
    TriggerLog* log = Log(&zone->gameObject());
    RigidBody* car = BrakedCar({0, 0, 0}, wheels);
    ASSERT_TRUE(UntilAsleep(*car));
    Steps(100);
    EXPECT_TRUE(car->IsSleeping());
    EXPECT_EQ(log->enters, 1);
    EXPECT_EQ(log->exits, 0);
}

TEST_F(RigidBodyRestTest, SleepPutsABodyToRestAtOnceAndWakeUpWakesIt) {
    RigidBody* ball = Ball("Ball", {0, 0.5f, 0});
    Steps(5);
    // The speed is set just before Sleep to show that Sleep drops it at once, without a step.
    ball->SetVelocity({1, 0, 0});
    ball->Sleep();
    EXPECT_TRUE(ball->IsSleeping());
    EXPECT_EQ(ball->velocity(), glm::vec3(0.0f));
    const glm::vec3 at = ball->transform().position();
    Steps(20);
    EXPECT_TRUE(ball->IsSleeping());
    EXPECT_EQ(ball->transform().position(), at);

    ball->WakeUp();
    EXPECT_FALSE(ball->IsSleeping());
    ball->SetVelocity({1, 0, 0});
    Steps(20);
    // At 1 m/s, 20 steps make at most 0.4 m; asking for 0.1 leaves room for friction.
    EXPECT_GT(ball->transform().position().x, at.x + 0.1f);

    ball->isKinematic = true;
    Steps(1);
    ball->Sleep();
    EXPECT_FALSE(ball->IsSleeping()) << "a kinematic body never sleeps";
}
