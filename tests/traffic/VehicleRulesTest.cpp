// The traffic vehicle's speed limit, front sensors, red-light and following rules,
// overtaking, speed-limit zones and branching, each stage called as the step would.
#include "TrafficFixture.h"

#include "engine/DevLog.h"
#include "physics/BoxCollider.h"
#include "physics/PhysicsWheel.h"
#include "physics/PhysicsWorld.h"
#include "physics/RigidBody.h"
#include "traffic/ESExtrudePath.h"
#include "traffic/ES_Path_Type.h"
#include "traffic/ES_SetSpeedLimit.h"
#include "traffic/NodeList.h"
#include "traffic/TrafficUnits.h"

#include <cmath>

namespace {

// Drives a traffic vehicle's stages one at a time on small scenes and checks the flags, speeds and
// indices they leave. Vehicles refer to each other by slot in the spawner's table, so the slot
// given to Still and the currentvehicle set by a test must agree. Trigger calls,
// FollowTrafficRules and the corner rules share the cap and brake flags, and a brake is let go
// after a delay, so those tests also run frames. The last test leaves the hooks on and lets the
// vehicle drive.
class VehicleRulesTest : public TrafficFixture {
protected:
    // A vehicle whose hooks stay off: each test calls the stages itself.
    ES_AI_Traffic_Controller* Still(const std::string& name, const glm::vec3& at, int slot) {
        // Gravity is off as well, so the vehicle stays at its height while a test runs frames. The
        // delayed brake release still arrives with the component disabled, which the red-light
        // tests rely on.
        ES_AI_Traffic_Controller* v = Vehicle(name, at, 0.0f, slot);
        v->SetEnabled(false);
        v->gameObject().GetComponent<RigidBody>()->useGravity = false;
        return v;
    }
};

TEST_F(VehicleRulesTest, ASpeedAboveTheLimitIsSetToExactlyTheLimitKeepingDirection) {
    ES_AI_Traffic_Controller* v = Still("Car", {0, 1, 0}, 0);
    v->CarRb = v->gameObject().GetComponent<RigidBody>();
    v->CarRb->SetVelocity({3, 0, 4});  // 5 m/s
    // The limit is built from the same vector as the velocity, for the edge case of equality. The
    // exact comparison below then fails if the velocity is rescaled at all.
    v->topspeed = glm::length(glm::vec3(3, 0, 4)) * speedUnitsPerMetrePerSecond;
    v->CarSpeed();
    EXPECT_EQ(v->CarRb->velocity(), glm::vec3(3, 0, 4)) << "a speed equal to the limit is left alone";

    v->topspeed = 10.0f;
    v->CarSpeed();
    const glm::vec3 after = v->CarRb->velocity();
    EXPECT_NEAR(glm::length(after) * speedUnitsPerMetrePerSecond, 10.0f, 1e-4f);
    EXPECT_NEAR(glm::dot(glm::normalize(after), glm::vec3(0.6f, 0, 0.8f)), 1.0f, 1e-6f);

    v->capespeed = true;  // the cap of 25 holds instead of topspeed, even above it
    v->CarRb->SetVelocity({0, 0, 10});
    v->CarSpeed();
    // This is the speed measured before the limit is applied: currentspeed still shows 10 m/s
    // while the body has already been brought down to 25 units.
    EXPECT_NEAR(v->currentspeed, 10 * speedUnitsPerMetrePerSecond, 1e-3f);
    EXPECT_NEAR(glm::length(v->CarRb->velocity()) * speedUnitsPerMetrePerSecond, 25.0f, 1e-4f);
}

TEST_F(VehicleRulesTest, SensorRaysStartThreeAndAHalfAheadThreeToEachSideAndReachTen) {
    ES_AI_Traffic_Controller* v = Still("Car", {0, 1, 0}, 0);
    ES_AI_Traffic_Controller* target = Still("Target", {0, 1, 50}, 1);
    auto* box = target->gameObject().GetComponent<BoxCollider>();
    // The box reaches 0.1 each way, so a ray must pass almost through its centre to hit. With the
    // centre at 13.2 the near face is at 13.1, which is 9.6 from an origin 3.5 ahead. At 13.8 it
    // is 10.2, out of reach.
    box->size = {0.2f, 0.2f, 0.2f};
    box->center = {0, 0, 0};
    struct Case {
        glm::vec3 at;  // relative to the vehicle
        bool identified, leftRayHit;
    };
    const Case cases[] = {
        {{0, 0, 13.2f}, true, false},   // centre ray, 9.6 from its origin
        {{0, 0, 13.8f}, false, false},  // beyond the 10 of the rays
        {{3, 0, 8}, true, false},       // right ray
        {{-3, 0, 13.2f}, true, true},   // left ray: iscollide keeps the last ray's result
        {{1.5f, 0, 8}, false, false},   // between the rays
        {{0, 0, 3.3f}, false, false},   // behind the rays' origin
        {{0, 0.5f, 8}, false, false},   // above them: they run at the vehicle's own height
    };
    for (const Case& c : cases) {
        target->gameObject().transform.SetLocalPosition(glm::vec3(0, 1, 0) + c.at);
        // The transform was written directly, so the physics world is told of the move and a frame
        // runs before the rays are cast.
        engine.Service<PhysicsWorld>().Teleport(target->gameObject());
        engine.Frame();
        // Any slot but the target's 1 will do here, so that a 1 afterwards can come only from a
        // ray that found the target.
        v->currentvehicle = 7;
        v->FollowTrafficRules();
        EXPECT_EQ(v->currentvehicle == 1, c.identified) << c.at.x << ", " << c.at.y << ", " << c.at.z;
        EXPECT_EQ(v->iscollide, c.leftRayHit) << c.at.x << ", " << c.at.y << ", " << c.at.z;
    }
}

TEST_F(VehicleRulesTest, RedLightCapsAtTwentyBrakesAtFourteenAndYellowLetsGo) {
    ES_AI_Traffic_Controller* v = Still("Car", {0, 1, 0}, 0);
    ES_TrafficLight_Controller* light = Light("Light", {0, 1, 20});
    light->SetEnabled(false);  // its phase is set by hand
    // Entering is called by hand, and it sets the cap at once, before any rule has looked at the
    // phase or distance.
    v->OnTriggerEnter(*light->gameObject().GetComponent<BoxCollider>());
    EXPECT_TRUE(v->capespeed);
    EXPECT_EQ(v->m_currenttrafficlight.Get(), light);

    v->FollowTrafficRules();
    EXPECT_TRUE(v->capespeed);
    EXPECT_FALSE(v->Isbraking) << "20 from a red light: capped, not braking";
    // From 20 to 14 crosses the stopping distance of 15, the default of stoppingdist.
    light->gameObject().transform.SetLocalPosition({0, 1, 14});
    v->FollowTrafficRules();
    EXPECT_TRUE(v->Isbraking);
    EXPECT_TRUE(v->R_brake_traffic);

    light->mincounter = 1;  // yellow
    v->FollowTrafficRules();
    EXPECT_FALSE(v->capespeed) << "the cap goes at once";
    EXPECT_TRUE(v->Isbraking);
    EXPECT_FALSE(v->R_brake_traffic);
    // 0.45 s is short of the half-second delay, and the 0.1 s after it makes 0.55 s, just past it.
    Run(0.45);
    EXPECT_TRUE(v->Isbraking);
    Run(0.1);
    EXPECT_FALSE(v->Isbraking) << "the brake half a second later";

    v->OnTriggerExit(*light->gameObject().GetComponent<BoxCollider>());
    EXPECT_EQ(v->m_currenttrafficlight.Get(), nullptr);
}

TEST_F(VehicleRulesTest, LeavingARedLightsZoneWhileBrakingForItLetsGoOfTheBrake) {
    ES_AI_Traffic_Controller* v = Still("Car", {0, 1, 0}, 0);
    ES_TrafficLight_Controller* light = Light("Light", {0, 1, 10});
    light->SetEnabled(false);  // red throughout
    auto* zone = light->gameObject().GetComponent<BoxCollider>();
    v->OnTriggerEnter(*zone);
    v->FollowTrafficRules();
    ASSERT_TRUE(v->R_brake_traffic);
    // FollowTrafficRules is not called again after this, so the exit itself has to clear the
    // rule's flag and start the delayed release. Otherwise the vehicle would stand braking for a
    // light it no longer has.
    v->OnTriggerExit(*zone);  // pushed past the light by a follower
    EXPECT_FALSE(v->R_brake_traffic);
    EXPECT_TRUE(v->Isbraking);
    Run(0.55);
    EXPECT_FALSE(v->Isbraking) << "released half a second after leaving the zone";
    EXPECT_FALSE(v->capespeed);
}

TEST_F(VehicleRulesTest, OvertakesFromTwelveBehindInAZoneWithFreeRoadButNotFromSixteenOrLevel) {
    ES_AI_Traffic_Controller* tracked = Still("Slow", {0, 1, 100}, 2);
    tracked->currentvehicle = 5;  // tracks nobody: the road ahead of it is free
    struct Case {
        float behind, side;
        bool zone, overtakes;
    };
    // The first row meets each condition and the others break one: 16 is too far behind, 0 is
    // level, the third flag is off outside a zone, and 11 is too far aside.
    const Case cases[] = {
        {12, 1, true, true}, {16, 1, true, false}, {0, 1, true, false}, {12, 1, false, false}, {12, 11, true, false}};
    for (const Case& c : cases) {
        ES_AI_Traffic_Controller* v = Still("Fast", {c.side, 1, 100 - c.behind}, 1);
        v->currentvehicle = 2;
        v->doOvertake = c.zone;
        v->S_OvertakePath = "Left";
        v->FollowTrafficRules();
        // The dot is signed along the heading, so 12 behind the tracked vehicle reads -12.
        EXPECT_NEAR(v->dot, -c.behind, 1e-4f);
        EXPECT_EQ(v->IsOverTaking, c.overtakes) << c.behind << " behind, " << c.side << " aside";
        if (c.overtakes) {
            ASSERT_EQ(v->OverTakeNodes_Path_Left.size(), 3u);
            // The way round is the tracked vehicle's own left path, so its nodes belong to that
            // vehicle and not to the one passing.
            EXPECT_EQ(v->OverPathParentTemp_Left, tracked->OverPathParent_Left);
        }
        // The next row puts its vehicle in slot 1 again, so this one is removed and a frame run
        // first.
        engine.Destroy(&v->gameObject());
        engine.Frame();
    }
}

// Being level meets the following rule, which takes a dot of 0, but not the overtaking rule,
// though the zone allows it.
TEST_F(VehicleRulesTest, LevelWithTheTrackedVehicleItMayStillBrakeButNeverOvertakes) {
    ES_AI_Traffic_Controller* tracked = Still("Slow", {0, 1, 100}, 0);
    ES_AI_Traffic_Controller* v = Still("Fast", {3, 1, 100}, 1);
    v->currentvehicle = 0;
    v->doOvertake = true;
    v->iscollide = true;
    v->FollowTrafficRules();
    EXPECT_NEAR(v->dot, 0.0f, 1e-5f);
    EXPECT_FALSE(v->IsOverTaking);
    EXPECT_TRUE(v->R_brake_closeimpact) << "level and within 5 to the side: the following rule brakes";
    EXPECT_TRUE(v->Isbraking);
    (void)tracked;
}

TEST_F(VehicleRulesTest, TheRoadAheadOfTheTrackedVehicleMustBeFreeUnlessItIsInSlotZero) {
    ES_AI_Traffic_Controller* ahead = Still("Ahead", {0, 1, 110}, 0);
    ES_AI_Traffic_Controller* tracked = Still("Slow", {0, 1, 100}, 2);
    // The vehicle it tracks is 10 ahead, too near to leave room to pull in, so Inrange stays false
    // and the overtake does not start.
    tracked->currentvehicle = 0;  // 10 behind the one it tracks
    ES_AI_Traffic_Controller* v = Still("Fast", {1, 1, 88}, 1);
    v->currentvehicle = 2;
    v->doOvertake = true;
    v->FollowTrafficRules();
    EXPECT_FALSE(v->Inrange);
    EXPECT_FALSE(v->IsOverTaking);
    (void)ahead;

    // The same, with the tracked vehicle in slot 0: always free road.
    ES_AI_Traffic_Controller* first = Still("First", {20, 1, 100}, 3);
    first->currentvehicle = 0;
    ES_AI_Traffic_Controller* w = Still("Other", {21, 1, 88}, 4);
    // The table is rearranged by hand: the tracked vehicle moves to slot 0 and the one ahead of it
    // to slot 3. The gap between them is 10 again and the follower is 12 behind, so the slot is
    // what changes the outcome.
    spawner->m_trafficcontroller[0] = first;
    spawner->m_trafficcontroller[3] = ahead;
    first->currentvehicle = 3;
    ahead->gameObject().transform.SetLocalPosition({20, 1, 110});
    w->currentvehicle = 0;
    w->doOvertake = true;
    w->FollowTrafficRules();
    EXPECT_TRUE(w->Inrange);
    EXPECT_TRUE(w->IsOverTaking);
}

TEST_F(VehicleRulesTest, ATrackedVehicleInALightsZoneEndsTheOvertakeKeepingTheNodeIndex) {
    ES_AI_Traffic_Controller* tracked = Still("Slow", {0, 1, 100}, 0);
    ES_AI_Traffic_Controller* v = Still("Fast", {1, 1, 88}, 1);
    v->currentvehicle = 0;
    v->doOvertake = true;
    v->S_OvertakePath = "Left";
    v->FollowTrafficRules();
    ASSERT_TRUE(v->IsOverTaking);
    // Stands for a pass already one node along, so the check after the overtake ends can tell a
    // kept index from one reset to 0.
    v->currrentovertakenode = 1;
    EXPECT_EQ(v->topspeed, v->startspeed) << "the overtaking limit comes with the next step";
    v->FollowTrafficRules();
    EXPECT_EQ(v->topspeed, v->overTakeSpeed);
    EXPECT_EQ(v->m_MotorTorque, v->overtaketorque);

    // The light is put straight into the tracked vehicle's field, with no trigger call. The rule
    // reads it there to tell that the vehicle is in a light's zone.
    tracked->m_currenttrafficlight = Light("Light", {0, 1, 110});
    v->FollowTrafficRules();
    EXPECT_TRUE(v->do_not_overtake);
    EXPECT_FALSE(v->IsOverTaking);
    EXPECT_EQ(v->currrentovertakenode, 1);
    v->FollowTrafficRules();
    // The torque changes one step after the state: the call that ends the overtake leaves it, and
    // the next one sets ReturnTorque, just as the overtaking limit came one step late.
    EXPECT_EQ(v->m_MotorTorque, v->ReturnTorque);
}

TEST_F(VehicleRulesTest, AnOvertakeCompletesAtTheLastOvertakingNode) {
    ES_AI_Traffic_Controller* tracked = Still("Slow", {0, 1, 100}, 0);
    ES_AI_Traffic_Controller* v = Still("Fast", {1, 1, 88}, 1);
    v->currentvehicle = 0;
    v->doOvertake = true;
    v->S_OvertakePath = "Left";
    v->FollowTrafficRules();
    ASSERT_TRUE(v->IsOverTaking);
    v->doOvertake = false;  // left the zone: the pass goes on to its end
    // Half a unit beside a node is within reach, so each call moves on by one. After the third
    // there is no node left: the pass ends and the index goes back to 0, unlike a pass cut short
    // by a light, which keeps it.
    for (GameObject* node : {v->OverTakeNodes_Path_Left[0].Get(), v->OverTakeNodes_Path_Left[1].Get(),
                             v->OverTakeNodes_Path_Left[2].Get()}) {
        v->gameObject().transform.SetLocalPosition(node->transform.position() + glm::vec3(0.5f, 0, 0));
        v->FollowTrafficRules();
    }
    EXPECT_FALSE(v->IsOverTaking);
    EXPECT_EQ(v->currrentovertakenode, 0);
    (void)tracked;
}

TEST_F(VehicleRulesTest, AMissingOvertakingNodeEndsTheOvertake) {
    ES_AI_Traffic_Controller* tracked = Still("Slow", {0, 1, 100}, 0);
    ES_AI_Traffic_Controller* v = Still("Fast", {1, 1, 88}, 1);
    v->currentvehicle = 0;
    v->doOvertake = true;
    v->S_OvertakePath = "Right";
    // An index past the end must not be read from the list. The same call that starts the overtake
    // ends it again and resets the index to 0, which lets the next attempt start.
    v->currrentovertakenode = 5;  // kept from an earlier, longer list
    v->FollowTrafficRules();
    EXPECT_FALSE(v->IsOverTaking);
    EXPECT_EQ(v->currrentovertakenode, 0);

    // The overtaken vehicle is removed mid-pass: its nodes go with it.
    v->doOvertake = true;
    v->FollowTrafficRules();
    ASSERT_TRUE(v->IsOverTaking);
    // The node is at x 1, the vehicle's own x, so steering for it gives 0. An angle left over from
    // the overtaking nodes would show.
    v->path = Path("Road", {{1, 1, 200}});
    v->nodes = NodeListOf(v->path.Get());
    engine.Destroy(&tracked->gameObject());
    engine.Frame();
    v->ApplySteer();
    // The pass must end although doOvertake is still set and no node was reached, because the
    // vehicle and its nodes are gone.
    v->FollowTrafficRules();
    EXPECT_FALSE(v->IsOverTaking);
    EXPECT_NEAR(v->targetangle, 0.0f, 1e-4f) << "steers back to its path node, straight ahead";
}

// OverTakeIndex is 1 for right and 0 for left, so the sum counts the rights. An even draw gives
// about 100 of 200, and the bounds of 50 and 150 are wide enough that chance does not fail the
// test.
TEST_F(VehicleRulesTest, ACentrePathRedrawsTheSideEveryStepUntilAnOvertakeStarts) {
    ES_AI_Traffic_Controller* v = Still("Car", {0, 1, 0}, 0);
    v->path = Path("Road", {{0, 0, 10}});
    int rights = 0;
    for (int i = 0; i < 200; ++i) {
        v->SpecifyOverTakePath();
        EXPECT_EQ(v->S_OvertakePath, v->OverTakeIndex == 1 ? "Right" : "Left");
        rights += v->OverTakeIndex;
    }
    EXPECT_GT(rights, 50);
    EXPECT_LT(rights, 150);
    v->IsOverTaking = true;
    const std::string held = v->S_OvertakePath;
    for (int i = 0; i < 50; ++i) {
        v->SpecifyOverTakePath();
        EXPECT_EQ(v->S_OvertakePath, held);
    }
    // A path that does not specify a side leaves the last one standing even without an overtake,
    // while a Right path sets it outright.
    v->path->GetComponent<ES_Path_Type>()->m_PathType = PathType::NotSpecified;
    v->IsOverTaking = false;
    v->SpecifyOverTakePath();
    EXPECT_EQ(v->S_OvertakePath, held);
    v->path->GetComponent<ES_Path_Type>()->m_PathType = PathType::Right;
    v->SpecifyOverTakePath();
    EXPECT_EQ(v->S_OvertakePath, "Right");
}

TEST_F(VehicleRulesTest, ASpeedLimitZoneSetsTheCruisingSpeedAtOnceButTopSpeedOnlyWithATrackedVehicle) {
    ES_AI_Traffic_Controller* v = Still("Car", {0, 1, 0}, 0);
    BoxCollider* zone = Zone("Limit", "SpeedLimit", {0, 1, 0}, {10, 4, 10});
    zone->gameObject().AddComponent<ES_SetSpeedLimit>()->SpeedLimit = 30;
    v->currentvehicle = 0;  // itself: the tracked-vehicle rules do not run
    v->OnTriggerEnter(*zone);
    EXPECT_EQ(v->startspeed, 30);
    v->FollowTrafficRules();
    // The zone wrote startspeed, but topspeed is copied from it by the tracked-vehicle rules, so
    // it still holds 40 until currentvehicle names another vehicle.
    EXPECT_EQ(v->topspeed, 40);

    Still("Ahead", {0, 1, 60}, 1);
    v->currentvehicle = 1;
    v->FollowTrafficRules();
    EXPECT_EQ(v->topspeed, 30);

    // The order matters: OverTake switches the permission on, Untagged must then leave it on, and
    // DoNotOverTake has something to switch off.
    for (const char* tag : {"OverTake", "Untagged", "DoNotOverTake"}) {
        BoxCollider* other = Zone(tag, tag, {0, 1, 0}, {10, 4, 10});
        const bool before = v->doOvertake;
        v->OnTriggerEnter(*other);
        EXPECT_EQ(v->doOvertake, std::string(tag) == "OverTake" || (std::string(tag) == "Untagged" && before)) << tag;
    }
}

TEST_F(VehicleRulesTest, AtATwoBranchNodeDecisionsZeroAndOneTurnAndTwoAndThreeStay) {
    GameObject* road = Path("Road", {{0, 0, 0}, {0, 0, 10}, {0, 0, 20}});
    GameObject* left = Path("Left", {{-5, 0, 15}, {-10, 0, 15}}, true);
    GameObject* right = Path("Right", {{5, 0, 15}, {10, 0, 15}, {15, 0, 15}}, true);
    // The branches hang on the road's second node, which is why each vehicle is put at currentnode
    // 1 before ShufflePath.
    road->children()[1]->GetComponent<ESExtrudePath>()->Extrudedpath = {left, right};
    GameObject* expected[] = {left, right, road, road};
    for (int decision = 0; decision < 4; ++decision) {
        ES_AI_Traffic_Controller* v = Still("Car" + std::to_string(decision), {0, 1, 0}, decision);
        v->DecisionIndex = static_cast<float>(decision);
        v->path = road;
        v->nodes = NodeListOf(road);
        v->currentnode = 1;
        v->ShufflePath();
        EXPECT_EQ(v->path.Get(), expected[decision]) << "DecisionIndex " << decision;
        // A turn starts at the branch's first node, while staying keeps the index. The node list
        // must change together with the path: left has 2 nodes, right and the road 3.
        EXPECT_EQ(v->currentnode, decision < 2 ? 0 : 1);
        EXPECT_EQ(v->nodes.size(), NodeListOf(expected[decision]).size());
    }
}

TEST_F(VehicleRulesTest, NodesAdvanceWithinReachAndLoopBackToTheFirst) {
    ES_AI_Traffic_Controller* v = Still("Car", {0, 1, 0}, 0);
    v->nodes = NodeListOf(Path("Road", {{0, 1, 3}, {0, 1, 30}}));
    v->CheckRangePointDist();
    EXPECT_EQ(v->currentnode, 1);
    v->CheckRangePointDist();
    EXPECT_EQ(v->currentnode, 1) << "27 away";
    // Now 2 from the node at z 30, within reach. As it is the last one, the index wraps to 0.
    v->gameObject().transform.SetLocalPosition({0, 1, 28});
    v->CheckRangePointDist();
    EXPECT_EQ(v->currentnode, 0) << "from the last node back to the first";

    // With a single node in reach the wrap leads back to the same node, so the index stays valid.
    v->nodes = NodeListOf(Path("One", {{0, 1, 28}}));
    v->CheckRangePointDist();
    EXPECT_EQ(v->currentnode, 0);
}

TEST_F(VehicleRulesTest, SteersTowardTheNodeAndCornerRulesCapAndBrake) {
    ES_AI_Traffic_Controller* v = Still("Car", {0, 1, 0}, 0);
    v->nodes = NodeListOf(Path("Road", {{10, 1, 10}, {30, 1, 0}}));
    v->ApplySteer();
    // The node is 10 aside and 10 ahead, so its sideways share is 0.707 and the angle 21.2 of the
    // 30 degrees. One smoothing step then turns the wheel a tenth of that, about 2.1.
    EXPECT_NEAR(v->targetangle, std::sqrt(0.5f) * 30.0f, 1e-3f);
    v->LerpToSteerAngle();  // 0.02 s × 5 of the way
    EXPECT_NEAR(v->m_wheelsettings.m_frontwheel.m_frontwheelcollider[0]->steerAngle, 0.1f * v->targetangle, 1e-3f);

    // One above the cap speed of 25, so the low-angle rule holds. At 9 further down neither corner
    // rule does.
    v->currentspeed = 26;
    v->Ai_Behaviour();
    EXPECT_NEAR(v->angle, 45.0f, 1e-3f);
    EXPECT_TRUE(v->R_brake_lowang);
    // The way to the first node lies at 45 degrees and the leg from there, (20, -10), at about
    // 117, which leaves a turn of 72.
    EXPECT_TRUE(v->R_brake_sharpang) << "72 degrees to the node after: sharp";
    EXPECT_TRUE(v->Isbraking);
    v->currentspeed = 9;
    v->Ai_Behaviour();
    EXPECT_FALSE(v->R_brake_lowang);
    EXPECT_FALSE(v->R_brake_sharpang);
    EXPECT_TRUE(v->Isbraking) << "released half a second later";
    // Both rule flags drop at once, but Isbraking and the cap are checked again after 0.55 s, past
    // the release delay.
    Run(0.55);
    EXPECT_FALSE(v->Isbraking);
    EXPECT_FALSE(v->capespeed);
}

}  // namespace

namespace {

// Missing parts must not stop the vehicle or flood the log. It runs for 4 s, 240 frames, with its
// hooks on, passes two nodes that lack ESExtrudePath, and each kind of absence is still counted
// once.
TEST_F(VehicleRulesTest, WithoutSpawnerPathTypeOrBranchListsAVehicleStillDrivesItsPathAndSaysSoOnce) {
    GameObject* road = Object("Bare", {0, 0, 0});  // no ES_Path_Type, nodes without ESExtrudePath
    for (float z : {10.0f, 20.0f, 30.0f, 40.0f}) Object("Node", {0, 0.55f, z}, road);
    ES_AI_Traffic_Controller* v = Vehicle("Loner", {0, 0.55f, 0});  // in no spawner's table
    v->path = road;
    v->S_OvertakePath = "Left";
    Run(4);
    EXPECT_EQ(v->currentnode, 2) << "it drove along its nodes";
    EXPECT_EQ(v->S_OvertakePath, "Left") << "kept, as on a path that does not say";
    EXPECT_GT(v->currentspeed, 30.0f);
    EXPECT_EQ(DevLog::CountLines("ES_AI_Traffic_Controller: /Loner: /Bare: ES_Path_Type is absent"), 1);
    EXPECT_EQ(DevLog::CountLines("ESExtrudePath is absent"), 1);
}

}  // namespace
