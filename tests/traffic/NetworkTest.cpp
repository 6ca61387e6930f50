// Lights and groups, the path upkeep, spawn nodes, removal and the camera rig.
#include "TrafficFixture.h"

#include "engine/DevLog.h"
#include "physics/BoxCollider.h"
#include "render/MeshRenderer.h"
#include "traffic/ESExtrudePath.h"
#include "traffic/ES_Assign_Path.h"
#include "traffic/ES_Cam_Mover.h"
#include "traffic/ES_Destroy_AI.h"
#include "traffic/ES_TrafficLight_Manager.h"
#include "traffic/ES_Traffic_Node_Placer.h"
#include "traffic/NodeList.h"

#include <string>

namespace {

// The lamp shown: "R", "Y" or "G" (several when more than one is on).
std::string Shown(const ES_TrafficLight_Controller& light) {
    // Letters are added in the order R, Y, G, so back() gives the last lamp lit. With no lamp on
    // the string is empty, and back() must not be called on it.
    std::string lit;
    if (light.RedLight->activeSelf()) lit += "R";
    if (light.YellowLight->activeSelf()) lit += "Y";
    if (light.GreenLight->activeSelf()) lit += "G";
    return lit;
}

class NetworkTest : public TrafficFixture {
protected:
    // Makes a manager for the given lights. Their order in the list is the order of their turns,
    // and the manager's current is an index into it. An empty list gives a manager with nothing to
    // switch.
    ES_TrafficLight_Manager* Group(std::vector<ES_TrafficLight_Controller*> lights) {
        auto* manager = Object("Group", {0, 0, 0})->AddComponent<ES_TrafficLight_Manager>();
        for (auto* light : lights) manager->m_trafficlightcontroller.emplace_back(light);
        return manager;
    }
};

TEST_F(NetworkTest, OneLightGoesFromGreenStraightBackToYellow) {
    ES_TrafficLight_Controller* light = Light("Light", {0, 0, 0});
    Group({light});
    std::string seen;
    // At 60 frames a second this is 100 s, and the frame numbers below are written as 60 times the
    // second. Yellow lasts 15 s and green 30 s, so the changes fall at 15, 45, 60 and 90 s.
    for (int frame = 0; frame < 60 * 100; ++frame) {
        engine.Frame();
        const std::string now = Shown(*light);
        if (frame == 0) {
            EXPECT_EQ(now, "R") << "its first frame, before the group gives it the turn";
            // The red of the first frame is left out of the sequence, so the check at the end
            // covers only the time after the group took over.
            continue;
        }
        // A letter is added only when the lamp changes, which shrinks the 6000 frames to the order
        // of the phases.
        if (seen.empty() || seen.back() != now.back()) seen += now;
        if (frame == 60 * 14) {
            EXPECT_EQ(now, "Y");
        }
        if (frame == 60 * 16) {
            EXPECT_EQ(now, "G");
        }
        if (frame == 60 * 44) {
            EXPECT_EQ(now, "G");
        }
        if (frame == 60 * 46) {
            EXPECT_EQ(now, "Y");
        }
    }
    EXPECT_EQ(seen, "YGYGY") << "never red";
}

TEST_F(NetworkTest, TwoLightsTakeTurnsOfFifteenSecondsYellowAndThirtyGreen) {
    ES_TrafficLight_Controller* a = Light("A", {0, 0, 0});
    ES_TrafficLight_Controller* b = Light("B", {20, 0, 0});
    ES_TrafficLight_Manager* group = Group({a, b});
    struct Sample {
        double at;
        const char *a, *b;
    };
    // The times lie half a second either side of a change. A is yellow to 15 s and green to 45 s,
    // B then yellow to 60 s and green to 90 s, after which A begins again. While one has its turn
    // the other is red.
    const Sample samples[] = {{1, "Y", "R"},    {14.5, "Y", "R"}, {15.5, "G", "R"}, {44.5, "G", "R"},
                              {45.5, "R", "Y"}, {60.5, "R", "G"}, {89.5, "R", "G"}, {90.5, "Y", "R"}};
    double clock = 0;
    for (const Sample& s : samples) {
        // Run takes a length of time, so the sample's absolute time is turned into the step from
        // the sample before.
        Run(s.at - clock);
        clock = s.at;
        EXPECT_EQ(Shown(*a), s.a) << "A at " << s.at;
        EXPECT_EQ(Shown(*b), s.b) << "B at " << s.at;
    }
    EXPECT_EQ(group->current, 0);
    // The light whose turn it is has a mincounter of 1, the waiting ones 0.
    EXPECT_EQ(a->mincounter, 1.0f);
}

TEST_F(NetworkTest, CycleSpeedOneDoublesEveryPhaseAndRandomStartPicksALight) {
    ES_TrafficLight_Controller* slow = Light("Slow", {0, 0, 0});
    slow->CycleSpeed = 1;
    Group({slow});
    // Yellow lasts 30 s instead of 15 s here, so 29.5 s is still yellow and 30.5 s is green.
    Run(29.5);
    EXPECT_EQ(Shown(*slow), "Y");
    Run(1);
    EXPECT_EQ(Shown(*slow), "G");

    std::vector<ES_TrafficLight_Controller*> lights;
    for (int i = 0; i < 4; ++i) lights.push_back(Light("L" + std::to_string(i), {0, 0, 40.0f * i}));
    ES_TrafficLight_Manager* random = Group(lights);
    random->m_randomstart = true;
    // A start index set by hand, which the random pick has to replace or happen to match.
    random->current = 3;
    engine.Frame();
    engine.Frame();
    // The checks follow whichever index was picked, so they hold for any outcome: the picked light
    // alone has the turn.
    EXPECT_EQ(random->m_startint, random->current);
    EXPECT_EQ(lights[random->current]->mincounter, 1.0f);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(lights[i]->mincounter == 0.0f, i != random->current);
}

TEST_F(NetworkTest, AnEmptyGroupOrAMissingEntryDoesNothing) {
    ES_TrafficLight_Manager* empty = Group({});
    ES_TrafficLight_Controller* light = Light("Light", {0, 0, 0});
    ES_TrafficLight_Manager* broken = Group({light});
    // Index 4 in a list of one names no light. The group must pass over it, and the light keeps
    // the red it starts with.
    broken->current = 4;
    Run(2);
    EXPECT_EQ(Shown(*light), "R");
    EXPECT_EQ(empty->current, 0);
}

TEST_F(NetworkTest, PathUpkeepRegistersFirstNodesOnceAndHidesMarkers) {
    GameObject* road = Path("Road", {{0, 0, 0}, {0, 0, 10}});
    GameObject* branch = Path("Branch", {{5, 0, 5}}, true);
    GameObject* quiet = Path("Quiet", {{9, 0, 0}});
    quiet->GetComponent<ES_Traffic_Node_Placer>()->NotSpawnPoint = true;
    auto* marker = road->children()[1]->AddComponent<MeshRenderer>();
    // Makes the second node of Road one where another path branches off, which later decides the
    // material of its marker.
    road->children()[1]->GetComponent<ESExtrudePath>()->Extrudedpath = {branch};
    auto* plain = road->children()[0]->AddComponent<MeshRenderer>();
    engine.Frame();
    // The second frame shows that the registration and the messages are not repeated.
    engine.Frame();
    // Only Road counts: Branch is a branch path and Quiet is marked as no spawn point.
    ASSERT_EQ(spawner->SpawnPoints.size(), 1u);
    EXPECT_EQ(spawner->SpawnPoints[0].Get(), road->children()[0].get());
    EXPECT_EQ(road->GetComponent<ES_Traffic_Node_Placer>()->SpawnPoint.Get(), &spawner->gameObject());
    EXPECT_NE(road->children()[0]->GetComponent<ES_Assign_Path>(), nullptr);
    EXPECT_EQ(road->children()[0]->GetComponent<ES_Assign_Path>()->Path.Get(), road);
    EXPECT_EQ(branch->children()[0]->GetComponent<ES_Assign_Path>(), nullptr) << "a branch path has no spawn node";
    EXPECT_EQ(DevLog::CountLines("Please add a trigger collider to the first node"), 2) << "Road and Quiet";
    // Markers are hidden while DebugMode is off; it is switched on further down to show them
    // again.
    EXPECT_FALSE(marker->enabled());
    ASSERT_EQ(marker->materials.size(), 1u);
    EXPECT_EQ(marker->materials[0].name, "Material/ExtrudedMesh");
    ASSERT_EQ(plain->materials.size(), 1u);
    EXPECT_EQ(plain->materials[0].name, "Material/MeshMat");
    EXPECT_NE(marker->materials[0].color, plain->materials[0].color) << "the two look different";
    auto* placer = road->GetComponent<ES_Traffic_Node_Placer>();
    EXPECT_EQ(placer->MeshNode, "Sphere");
    EXPECT_EQ(placer->MeshMaterial.name, "Material/MeshMat");
    EXPECT_TRUE(placer->spawnnode) << "the node template asset";
    EXPECT_EQ(placer->DeleteTex, "") << "an icon without its asset stays empty";

    placer->DebugMode = true;
    spawner->SpawnPoints.clear();  // taken out: stays out while the node is marked Added
    engine.Frame();
    EXPECT_TRUE(marker->enabled());
    EXPECT_TRUE(spawner->SpawnPoints.empty());
}

TEST_F(NetworkTest, ALevelWithoutASpawnerGetsOneInTheFirstFrame) {
    engine.Destroy(&spawner->gameObject());
    // Lets a frame pass so that the fixture's spawner is gone before the new paths look for one.
    engine.Frame();
    Path("Road", {{0, 0, 0}, {0, 0, 10}});
    Path("Other", {{20, 0, 0}});
    engine.Frame();
    GameObject* created = engine.Find("SpawnPoint");
    ASSERT_NE(created, nullptr);
    auto* regulator = created->GetComponent<ES_AI_Speed_regulator>();
    ASSERT_NE(regulator, nullptr);
    // One path creates the spawner and the other, stepped later in that same frame, already finds
    // it and registers. The creator follows a frame later, which makes two.
    EXPECT_EQ(regulator->SpawnPoints.size(), 1u) << "the path that made it finds it in the next frame";
    engine.Frame();
    EXPECT_EQ(regulator->SpawnPoints.size(), 2u);
    int spawners = 0;
    // The comparison adds 0 or 1. Two paths without a spawner must end up sharing one, not make
    // one each.
    for (auto& root : scene.roots()) spawners += root->name == "SpawnPoint";
    EXPECT_EQ(spawners, 1);
}

TEST_F(NetworkTest, DoNotSpawnIsAFlagNotACount) {
    GameObject* road = Path("Road", {{0, 0, 0}});
    engine.Frame();
    // The path upkeep has added this component to the first node during the frame above.
    auto* node = road->children()[0]->GetComponent<ES_Assign_Path>();
    ASSERT_NE(node, nullptr);
    auto* first = Vehicle("First", {0, 1, 0});
    auto* second = Vehicle("Second", {0, 1, 5});
    BoxCollider* sign = Zone("Sign", "Untagged", {0, 0, 0}, {1, 1, 1});
    // The trigger handlers are called by hand, so the order of entering and leaving is fixed and
    // no physics step is needed. An untagged object must not block the node.
    node->OnTriggerEnter(*sign);
    EXPECT_FALSE(node->Do_Not_Spawn);
    node->OnTriggerEnter(*first->gameObject().GetComponent<BoxCollider>());
    node->OnTriggerEnter(*second->gameObject().GetComponent<BoxCollider>());
    EXPECT_TRUE(node->Do_Not_Spawn);
    // The first exit clears the flag whoever else is inside, because nothing counts the vehicles
    // that entered.
    node->OnTriggerExit(*first->gameObject().GetComponent<BoxCollider>());
    EXPECT_FALSE(node->Do_Not_Spawn) << "the second is still there";
}

TEST_F(NetworkTest, AVehicleOnItsSideIsRemovedFiveSecondsLaterOneTiltedForwardIsNot) {
    struct Case {
        const char* name;
        glm::vec3 euler;
        bool removed;
    };
    // The limit for rolling over lies between 50 and 60 degrees. The vehicle turned 180 degrees
    // about x shows that lying on the roof counts too, while 45 degrees forward and a mere change
    // of heading do not.
    const Case cases[] = {{"OnItsSide", {0, 0, 90}, true},   {"Forward45", {45, 0, 0}, false},
                          {"UpsideDown", {180, 0, 0}, true}, {"Rolled60", {0, 0, 60}, true},
                          {"Rolled50", {0, 0, 50}, false},   {"Upright", {0, 30, 0}, false}};
    // A Ref turns false once its object is destroyed, so the removed vehicles can be asked about
    // without touching a dead pointer.
    std::vector<Ref<GameObject>> objects;
    for (const Case& c : cases) {
        GameObject* o = Object(c.name, {0, 0, 0});
        o->transform.SetLocalRotation(Transform::FromEuler(c.euler));
        o->AddComponent<ES_Destroy_AI>();
        objects.emplace_back(o);
    }
    Run(4.9);
    for (auto& o : objects) EXPECT_TRUE(o) << "nothing goes before 5 s";
    Run(0.2);
    for (size_t i = 0; i < objects.size(); ++i) EXPECT_EQ(!objects[i], cases[i].removed) << cases[i].name;
}

TEST_F(NetworkTest, AVehicleHeadingForTheLastNodeIsRemovedFiveSecondsLater) {
    ES_AI_Traffic_Controller* v = Vehicle("Car", {0, 1, 0});
    v->gameObject().AddComponent<ES_Destroy_AI>();
    // With the driver off, currentnode changes only when the test sets it.
    v->SetEnabled(false);
    v->nodes = NodeListOf(Path("Road", {{0, 0, 10}, {0, 0, 20}, {0, 0, 30}}));
    // The middle of the three nodes, so the vehicle must not be marked yet.
    v->currentnode = 1;
    Ref<GameObject> car = &v->gameObject();
    Run(1);
    EXPECT_FALSE(car->GetComponent<ES_Destroy_AI>()->destroy);
    v->currentnode = 2;
    Run(0.05);
    EXPECT_TRUE(car->GetComponent<ES_Destroy_AI>()->destroy);
    v->currentnode = 0;  // the mark is never cleared
    // With the 0.05 s above this makes 4.95 s since the mark, just short of the five. The 0.2 s
    // that follow take it to 5.15 s.
    Run(4.9);
    EXPECT_TRUE(car);
    Run(0.2);
    EXPECT_FALSE(car);
}

TEST_F(NetworkTest, TheCameraRigCyclesThroughItsNodesFacingThePivot) {
    // The nodes and the camera's start lie at equal distances around the pivot, a quarter turn
    // apart, so the camera circles it and has to keep turning to face it.
    GameObject* path = Path("CamPath", {{20, 5, 0}, {0, 5, 20}, {-20, 5, 0}});
    GameObject* camera = Object("Camera", {0, 5, -20});
    GameObject* pivot = Object("Pivot", {0, 0, 0});
    auto* rig = Object("Rig", {0, 0, 0})->AddComponent<ES_Cam_Mover>();
    rig->path = path;
    rig->MyCamera = camera;
    rig->CenterPivot = pivot;
    rig->CamSpeed = 2;
    std::vector<int> visited;
    engine.RunFrames(2);  // started and stepped
    for (int i = 0; i < 60 * 20; ++i) {
        engine.Frame();
        // Records a node only when it changes, so the list is the order of the nodes and not one
        // entry a frame.
        if (visited.empty() || visited.back() != rig->currentnode) visited.push_back(rig->currentnode);
        const glm::vec3 toPivot = glm::normalize(pivot->transform.position() - camera->transform.position());
        // A dot product of 0.9999 allows the camera to look less than one degree past the pivot,
        // in each frame of the ride.
        ASSERT_GT(glm::dot(camera->transform.forward(), toPivot), 0.9999f);
    }
    // An ASSERT, because begin() + 5 below would run past the end of a shorter list.
    ASSERT_GE(visited.size(), 5u);
    // The step from 2 to 0 shows that the path is a loop: after the last node the camera goes on
    // to the first.
    EXPECT_EQ(std::vector<int>(visited.begin(), visited.begin() + 5), (std::vector<int>{0, 1, 2, 0, 1}));
}

}  // namespace
