/*
 * Moves bodies into, through and out of trigger volumes and compares the reports with the exact
 * list expected. A TriggerLog on each side of interest gathers enter and exit lines in order of
 * arrival and is never cleared, so each comparison covers the whole history since the log was
 * added. Movement comes from a velocity, or from writing the transform and then running a few
 * frames so that the physics takes the new place in. Paths in the lines name the object that
 * carries the collider, which can be a child of the body.
 */
#include "PhysicsFixture.h"

#include "physics/CapsuleCollider.h"

namespace {
using Lines = std::vector<std::string>;

class TriggerTest : public PhysicsFixture {};
}  // namespace

TEST_F(TriggerTest, ABodyDrivingThroughReportsOneEnterThenOneExitToBothSides) {
    // The gate spans z from 8 to 12, so a ball of radius 0.5 is in touch while its centre is
    // between 7.5 and 12.5.
    BoxCollider* gate = StaticBox("Gate", {0, 0, 10}, {4, 4, 4}, true);
    TriggerLog* gateLog = Log(&gate->gameObject());
    RigidBody* ball = Ball("Ball", {0, 0, 0}, 0.5f, false);
    TriggerLog* ballLog = Log(&ball->gameObject());
    ball->SetVelocity({0, 0, 5});

    Run(1.4);  // front of the ball at 7.5: not yet in
    EXPECT_TRUE(gateLog->entries.empty());
    // 1.7 s at 5 m/s puts the centre at 8.5, well inside.
    Run(0.3);
    EXPECT_EQ(gateLog->entries, (Lines{"enter /Ball"}));
    Run(3.0);  // through and out past z = 12.5
    // The extra parentheses keep the macro from splitting the braced list at its comma.
    EXPECT_EQ(gateLog->entries, (Lines{"enter /Ball", "exit /Ball"}));
    EXPECT_EQ(ballLog->entries, (Lines{"enter /Gate", "exit /Gate"}));
    // The collider keeps counts of its own, which have to agree with the log.
    EXPECT_EQ(gate->enterCount, 1);
    EXPECT_EQ(gate->exitCount, 1);
    EXPECT_EQ(gate->overlapCount, 0);
    EXPECT_EQ(gate->lastEntered, "/Ball");
}

TEST_F(TriggerTest, ABodyRestingInsideReportsItsArrivalOnceAndNothingMoreEvenAsleep) {
    Ground();
    // The zone's floor is level with the ground's top, so the ball drops 0.1 m and comes to rest
    // inside. The ground is static and so adds no line to the log.
    BoxCollider* zone = StaticBox("Zone", {0, 1, 0}, {6, 2, 6}, true);
    TriggerLog* zoneLog = Log(&zone->gameObject());
    Ball("Ball", {0, 0.6f, 0});
    Run(0.05);
    EXPECT_EQ(zoneLog->entries, (Lines{"enter /Ball"}));
    Run(6.0);  // long past the moment Bullet puts a resting body to sleep
    EXPECT_EQ(zoneLog->entries, (Lines{"enter /Ball"}));
    // Falling asleep must not look like leaving: the overlap is still counted.
    EXPECT_EQ(zone->overlapCount, 1);
}

TEST_F(TriggerTest, DeactivatingTheVolumeWhileOverlappingTellsTheBodyItLeft) {
    BoxCollider* zone = StaticBox("Zone", {0, 0, 0}, {4, 4, 4}, true);
    TriggerLog* zoneLog = Log(&zone->gameObject());
    RigidBody* ball = Ball("Ball", {0, 0, 0}, 0.5f, false);
    TriggerLog* ballLog = Log(&ball->gameObject());
    Run(0.1);
    ASSERT_EQ(ballLog->entries, (Lines{"enter /Zone"}));

    zone->gameObject().SetActive(false);
    // No frame runs between the two, so the exit has to be reported within SetActive itself.
    EXPECT_EQ(ballLog->entries, (Lines{"enter /Zone", "exit /Zone"}));
    EXPECT_EQ(zoneLog->entries, (Lines{"enter /Ball"}));  // the side that went hears nothing
    Run(0.5);
    // Later frames must not report the same exit a second time.
    EXPECT_EQ(ballLog->exits, 1);

    zone->gameObject().SetActive(true);  // back with the ball inside: a new arrival
    Run(0.05);
    EXPECT_EQ(ballLog->entries, (Lines{"enter /Zone", "exit /Zone", "enter /Zone"}));
}

TEST_F(TriggerTest, ABodyRemovedWhileInsideTellsTheVolume) {
    BoxCollider* zone = StaticBox("Zone", {0, 0, 0}, {4, 4, 4}, true);
    TriggerLog* zoneLog = Log(&zone->gameObject());
    RigidBody* ball = Ball("Ball", {0, 0, 0}, 0.5f, false);
    Run(0.1);
    engine.Destroy(&ball->gameObject());
    // The removal is checked after one frame, and the exit line still has to carry the path of the
    // object that is gone.
    engine.Frame();
    EXPECT_EQ(zoneLog->entries, (Lines{"enter /Ball", "exit /Ball"}));
    Run(0.2);
    EXPECT_EQ(zoneLog->exits, 1);
    EXPECT_EQ(zone->overlapCount, 0);
}

TEST_F(TriggerTest, PairsWithoutABodyReportNothing) {
    BoxCollider* zone = StaticBox("Zone", {0, 0, 0}, {4, 4, 4}, true);
    TriggerLog* zoneLog = Log(&zone->gameObject());
    // Both objects overlap the zone, but neither they nor the zone have a rigid body, and a pair
    // needs one on at least one side to be reported.
    StaticBox("Rock", {0, 0, 0}, {1, 1, 1});
    StaticBox("OtherZone", {0, 0, 1}, {2, 2, 2}, true);
    Run(0.5);
    EXPECT_TRUE(zoneLog->entries.empty());
}

TEST_F(TriggerTest, AKinematicBodyMovedByCodeEntersAndLeaves) {
    BoxCollider* zone = StaticBox("Zone", {0, 0, 0}, {2, 2, 2}, true);
    TriggerLog* zoneLog = Log(&zone->gameObject());
    GameObject* walker = Object("Walker", {10, 0, 0});
    walker->AddComponent<CapsuleCollider>();
    walker->AddComponent<RigidBody>()->isKinematic = true;
    Run(0.1);
    // A jump, not a drive: the walker has no velocity, and the overlap at the new place alone must
    // bring the enter.
    walker->transform.SetLocalPosition({0, 0, 0});
    Run(0.05);
    EXPECT_EQ(zoneLog->entries, (Lines{"enter /Walker"}));
    walker->transform.SetLocalPosition({-10, 0, 0});
    Run(0.05);
    EXPECT_EQ(zoneLog->entries, (Lines{"enter /Walker", "exit /Walker"}));
}

TEST_F(TriggerTest, AColliderOnAChildOfABodyIsReportedToTheChildAndTheBodyObject) {
    BoxCollider* zone = StaticBox("Zone", {0, 0, 0}, {4, 4, 4}, true);
    GameObject* truck = Object("Truck", {0, 0, -10});
    // Without gravity the truck stays where it was put until the test moves it.
    truck->AddComponent<RigidBody>()->useGravity = false;
    GameObject* cab = Object("Cab", {0, 0, 1}, truck);
    cab->AddComponent<BoxCollider>();
    TriggerLog* truckLog = Log(truck);
    TriggerLog* cabLog = Log(cab);
    TriggerLog* zoneLog = Log(&zone->gameObject());
    Run(0.1);
    truck->transform.SetLocalPosition({0, 0, 0});  // moved by code: the body jumps there
    Run(0.05);
    // The zone is told of the collider that came in, so the path is the cab's, although the body
    // belongs to the truck.
    EXPECT_EQ(zoneLog->entries, (Lines{"enter /Truck/Cab"}));
    EXPECT_EQ(cabLog->entries, (Lines{"enter /Zone"}));
    // The cab and the truck each get the report exactly once.
    EXPECT_EQ(truckLog->entries, (Lines{"enter /Zone"}));
    EXPECT_EQ(zone->attachedRigidBody(), nullptr);
    // A collider finds the body on its parent, while the zone, with none on itself or above it,
    // has a null one.
    EXPECT_EQ(cab->GetComponent<BoxCollider>()->attachedRigidBody(), truck->GetComponent<RigidBody>());
}

TEST_F(TriggerTest, ATriggerRidingOnABodyFindsStaticColliders) {
    StaticBox("Post", {0, 0, 10}, {1, 4, 1});
    RigidBody* car = Ball("Car", {0, 0, 0}, 0.5f, false);
    // The ball's own front reaches only 8.5 after two seconds, short of the post's face at 9.5, so
    // the report can come only from the sensor; it arrives at the log on the body's object.
    GameObject* sensor = Object("Sensor", {0, 0, 2}, &car->gameObject());
    auto* volume = sensor->AddComponent<BoxCollider>();
    volume->isTrigger = true;
    TriggerLog* carLog = Log(&car->gameObject());
    car->SetVelocity({0, 0, 4});
    Run(2.0);  // sensor front at 2.5 + 8 = 10.5: in
    EXPECT_EQ(carLog->entries, (Lines{"enter /Post"}));
}

// A body of two colliders stepped through a turned zone a millimetre at a time round
// each edge: each collider enters and leaves for itself, at the edge and in order,
// whether both are boxes or one is a ball.
TEST_F(TriggerTest, EachColliderOfABodyCrossesATurnedZonesEdgesToTheMillimetre) {
    for (const bool ballAtTheRear : {false, true}) {
        SCOPED_TRACE(ballAtTheRear ? "box and ball" : "two boxes");
        // Zone and truck share this turn, so moving along the turned x axis brings their faces
        // together squarely and the edges can be worked out along one axis.
        const glm::quat turn = Transform::FromEuler({0, 30, 0});
        BoxCollider* zone = StaticBox("Zone", {0, 1, 0}, {4, 2, 4}, true);
        zone->gameObject().transform.SetLocalRotation(turn);
        TriggerLog* zoneLog = Log(&zone->gameObject());
        GameObject* truck = Object("Truck", {0, 1, -20});
        truck->transform.SetLocalRotation(turn);
        truck->AddComponent<RigidBody>()->isKinematic = true;
        Object("Front", {1, 0, 0}, truck)->AddComponent<BoxCollider>();
        GameObject* rear = Object("Rear", {-1, 0, 0}, truck);
        // A radius of 0.5 reaches as far along x as the box does, so the same stops hold for both
        // rounds.
        if (ballAtTheRear) {
            rear->AddComponent<SphereCollider>()->radius = 0.5f;
        } else {
            rear->AddComponent<BoxCollider>();
        }
        // The front box meets the zone for the truck's x in (-3.5, 1.5), the rear for (-1.5, 3.5).
        const std::vector<std::pair<float, Lines>> stops{
            {-3.501f, {}},
            {-3.499f, {"enter /Truck/Front"}},
            {-1.501f, {"enter /Truck/Front"}},
            {-1.499f, {"enter /Truck/Front", "enter /Truck/Rear"}},
            {1.499f, {"enter /Truck/Front", "enter /Truck/Rear"}},
            {1.501f, {"enter /Truck/Front", "enter /Truck/Rear", "exit /Truck/Front"}},
            {3.499f, {"enter /Truck/Front", "enter /Truck/Rear", "exit /Truck/Front"}},
            {3.501f, {"enter /Truck/Front", "enter /Truck/Rear", "exit /Truck/Front", "exit /Truck/Rear"}},
        };
        // The order of the stops matters: the log grows from one to the next, and each expected
        // list repeats all that came before.
        for (const auto& [x, expected] : stops) {
            // The offset is turned first and then added to the zone's centre, so x is measured in
            // the zone's own frame.
            truck->transform.SetLocalPosition(glm::vec3(0, 1, 0) + turn * glm::vec3(x, 0, 0));
            Run(0.05);
            EXPECT_EQ(zoneLog->entries, expected) << "truck at " << x;
        }
        // The next round builds objects of the same names in the same places, so these must be
        // gone first; the frame lets the removal take effect.
        engine.Destroy(truck);
        engine.Destroy(&zone->gameObject());
        engine.Frame();
    }
}

TEST_F(TriggerTest, AVolumeRidingOnABodyMeetsAStaticVolume) {
    BoxCollider* gate = StaticBox("Gate", {0, 0, 10}, {4, 4, 1}, true);
    TriggerLog* gateLog = Log(&gate->gameObject());
    GameObject* truck = Object("Truck", {0, 0, 0});
    // This body is what makes the pair count: two volumes without one report nothing.
    truck->AddComponent<RigidBody>()->isKinematic = true;
    auto* sensor = Object("Sensor", {0, 0, 2}, truck)->AddComponent<BoxCollider>();
    sensor->isTrigger = true;
    // The gate spans z from 9.5 to 10.5 and the sensor from truck z + 1.5 to z + 2.5. They meet at
    // 9.5 - 2.5 = 7 and part at 10.5 - 1.5 = 9, and the stops lie a millimetre either side of
    // each.
    for (const auto& [z, expected] :
         std::vector<std::pair<float, Lines>>{{6.999f, {}},
                                              {7.001f, {"enter /Truck/Sensor"}},
                                              {8.999f, {"enter /Truck/Sensor"}},
                                              {9.001f, {"enter /Truck/Sensor", "exit /Truck/Sensor"}}}) {
        truck->transform.SetLocalPosition({0, 0, z});
        Run(0.05);
        EXPECT_EQ(gateLog->entries, expected) << "truck at " << z;
    }
}
