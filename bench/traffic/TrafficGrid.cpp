#include "TrafficGrid.h"

#include "physics/BoxCollider.h"
#include "physics/PhysicsWheel.h"
#include "physics/RigidBody.h"
#include "traffic/ESExtrudePath.h"
#include "traffic/ES_AI_Speed_regulator.h"
#include "traffic/ES_AI_Traffic_Controller.h"
#include "traffic/ES_Path_Type.h"
#include "traffic/ES_TrafficLight_Controller.h"
#include "traffic/ES_TrafficLight_Manager.h"
#include "traffic/ES_Traffic_Node_Placer.h"
#include "traffic/NodeList.h"
#include "vehicle/VehicleController.h"

#include <algorithm>
#include <array>
#include <map>
#include <string>
#include <vector>

namespace {
constexpr float ride = 0.55f;          // a vehicle's origin above the road, metres
constexpr float laneOffset = 2.0f;     // lane centre right of the road's centre line
constexpr float junctionHalf = 12.0f;  // stop line to junction centre
constexpr int vehicleLayer = 8;
constexpr float lightCycleSpeed = 10.0f;      // a turn of 3 s yellow and 6 s green
constexpr float clearanceCycleSpeed = 45.0f;  // an all-red turn of 2 s, for the junction to empty

// Directions: 0 east (+x), 1 north (+z), 2 west, 3 south.
const std::array<glm::vec2, 4> step{glm::vec2(1, 0), glm::vec2(0, 1), glm::vec2(-1, 0), glm::vec2(0, -1)};

struct Segment {
    int x, z, dir;  // leaves junction (x, z) heading `dir`
    bool operator<(const Segment& o) const { return std::tie(x, z, dir) < std::tie(o.x, o.z, o.dir); }
};

bool Inside(int x, int z) { return x >= 0 && z >= 0 && x < TrafficGrid::junctions && z < TrafficGrid::junctions; }

glm::vec2 Right(int dir) { return glm::vec2(step[dir].y, -step[dir].x); }

glm::vec3 At(glm::vec2 p) { return glm::vec3(p.x, ride, p.y); }

glm::vec2 Centre(int x, int z) { return glm::vec2(x, z) * TrafficGrid::spacing; }

// A point of segment s's lane, `along` metres from the junction it leaves.
glm::vec2 LanePoint(const Segment& s, float along) {
    return Centre(s.x, s.z) + step[s.dir] * along + Right(s.dir) * laneOffset;
}

GameObject* Node(GameObject& path, const glm::vec2& p) {
    GameObject* node = path.CreateChild("Node");
    node->transform.SetLocalPosition(At(p));
    node->AddComponent<ESExtrudePath>();
    return node;
}

// The exits at the far end of a segment: left, straight, right (those inside the grid),
// cycled to four so that every decision leaves; turned by `turn` to vary the choice.
// Opposing approaches have green together, so there is no left turn where traffic comes
// the other way (the cars do not give way); three rights round a block make one instead.
std::vector<int> Exits(const Segment& s, int turn) {
    const int bx = s.x + static_cast<int>(step[s.dir].x), bz = s.z + static_cast<int>(step[s.dir].y);
    const bool oncoming = Inside(bx + static_cast<int>(step[s.dir].x), bz + static_cast<int>(step[s.dir].y));
    std::vector<int> ways;
    for (int d : {(s.dir + 1) % 4, s.dir, (s.dir + 3) % 4}) {
        if (d == (s.dir + 1) % 4 && oncoming) continue;
        if (Inside(bx + static_cast<int>(step[d].x), bz + static_cast<int>(step[d].y))) ways.push_back(d);
    }
    std::vector<int> four;
    for (int i = 0; i < 4; ++i) four.push_back(ways[static_cast<size_t>(i + turn) % ways.size()]);
    return four;
}
}  // namespace

TrafficGrid::TrafficGrid(Engine& e, int vehicles) : engine(e), scene(e.scenes.CreateScene("TrafficGrid")) {
    GameObject* ground = scene.CreateObject("Ground");
    ground->transform.SetLocalPosition({450, -0.5f, 450});
    ground->AddComponent<BoxCollider>()->size = {1200, 1, 1200};
    GameObject* spawn = scene.CreateObject("SpawnPoint");
    regulator = spawn->AddComponent<ES_AI_Speed_regulator>();
    BuildPaths();
    BuildLights();
    PlaceVehicles(vehicles);
}

void TrafficGrid::AddDistantTruck() {
    GameObject* truck = scene.CreateObject("Truck");
    truck->transform.SetLocalPosition({-10000.0f, 1.0f, -10000.0f});
    truck->AddComponent<RigidBody>()->isKinematic = true;
    truck->AddComponent<BoxCollider>()->size = {2.6f, 3.0f, 12.0f};
    truck->AddComponent<VehicleController>()->SetEnabled(false);
}

void TrafficGrid::BuildPaths() {
    // path[segment][way]: the segment's lane, then the turn at its far junction.
    std::map<Segment, std::map<int, GameObject*>> paths;
    std::vector<Segment> segments;
    for (int x = 0; x < junctions; ++x) {
        for (int z = 0; z < junctions; ++z) {
            for (int dir = 0; dir < 4; ++dir) {
                if (Inside(x + static_cast<int>(step[dir].x), z + static_cast<int>(step[dir].y))) {
                    segments.push_back({x, z, dir});
                }
            }
        }
    }
    GameObject* roads = scene.CreateObject("Roads");
    for (const Segment& s : segments) {
        for (int way : Exits(s, 0)) {
            if (paths[s].count(way)) continue;
            GameObject* path = roads->CreateChild("Path");
            path->AddComponent<ES_Traffic_Node_Placer>()->NotSpawnPoint = true;
            path->AddComponent<ES_Path_Type>()->m_PathType = PathType::Left;
            for (float along : {junctionHalf, 37.0f, 62.0f, spacing - junctionHalf}) Node(*path, LanePoint(s, along));
            const Segment next{s.x + static_cast<int>(step[s.dir].x), s.z + static_cast<int>(step[s.dir].y), way};
            if (way != s.dir) {  // through the junction on a quarter circle
                const glm::vec2 from = LanePoint(s, spacing - junctionHalf), to = LanePoint(next, junctionHalf);
                const glm::vec2 corner = from + step[s.dir] * glm::dot(to - from, step[s.dir]);
                for (float t : {0.33f, 0.66f}) {
                    const glm::vec2 a = glm::mix(from, corner, t), b = glm::mix(corner, to, t);
                    Node(*path, glm::mix(a, b, t));
                }
            }
            Node(*path, LanePoint(next, junctionHalf));  // hands over to the next segment's paths
            paths[s][way] = path;
        }
    }
    for (const Segment& s : segments) {
        for (auto& [way, path] : paths[s]) {
            const Segment next{s.x + static_cast<int>(step[s.dir].x), s.z + static_cast<int>(step[s.dir].y), way};
            auto* handOver = path->children().back()->GetComponent<ESExtrudePath>();
            for (int exit : Exits(next, next.x + next.z)) handOver->Extrudedpath.emplace_back(paths[next][exit]);
        }
    }
}

// Two light groups run in step at every junction, one for the eastbound and northbound
// approaches, one for the westbound and southbound, so that opposing approaches move
// together: east-west, then north-south. Each approach's light is followed by an all-red
// clearance light without a zone; an approach from outside the grid gets a light without a
// zone too, keeping the two groups in step. Neighbouring junctions start half a round apart.
void TrafficGrid::BuildLights() {
    GameObject* lights = scene.CreateObject("Lights");
    for (int x = 0; x < junctions; ++x) {
        for (int z = 0; z < junctions; ++z) {
            ES_TrafficLight_Manager* groups[2];
            for (auto*& group : groups) {
                group = lights->CreateChild("Group")->AddComponent<ES_TrafficLight_Manager>();
                group->current = (x + z) % 2 * 2;
            }
            for (int dir = 0; dir < 4; ++dir) {
                ES_TrafficLight_Manager* group = groups[dir / 2];
                GameObject* zone = group->gameObject().CreateChild("Light");
                const int fromX = x - static_cast<int>(step[dir].x), fromZ = z - static_cast<int>(step[dir].y);
                if (Inside(fromX, fromZ)) {
                    const Segment in{fromX, fromZ, dir};
                    zone->tag = "TrafficLight";
                    zone->transform.SetLocalPosition(At(LanePoint(in, spacing - junctionHalf)));
                    zone->transform.SetLocalRotation(Transform::FromEuler({0, 90.0f - 90.0f * dir, 0}));
                    auto* box = zone->AddComponent<BoxCollider>();
                    box->isTrigger = true;
                    box->size = {4, 3, 40};
                    box->center = {0, 1, -20};
                }
                auto* light = zone->AddComponent<ES_TrafficLight_Controller>();
                light->CycleSpeed = lightCycleSpeed;
                group->m_trafficlightcontroller.emplace_back(light);
                auto* clearance =
                    group->gameObject().CreateChild("Clearance")->AddComponent<ES_TrafficLight_Controller>();
                clearance->CycleSpeed = clearanceCycleSpeed;
                group->m_trafficlightcontroller.emplace_back(clearance);
            }
        }
    }
}

void TrafficGrid::PlaceVehicles(int vehicles) {
    // Spread over the lanes (one path of each segment): slot i goes to segment i mod n,
    // a little further along each round.
    std::vector<GameObject*> starts;
    std::vector<glm::vec3> seen;
    for (auto& root : scene.roots()) {
        if (root->name != "Roads") continue;
        for (auto& path : root->children()) {
            const glm::vec3 first = path->children()[0]->transform.position();
            if (std::find(seen.begin(), seen.end(), first) != seen.end()) continue;
            seen.push_back(first);
            starts.push_back(path.get());
        }
    }
    regulator->Amount = vehicles;
    regulator->m_trafficcontroller.resize(static_cast<size_t>(vehicles));
    regulator->Spawnvehicle.resize(static_cast<size_t>(vehicles));
    const size_t rounds = 3;
    for (int i = 0; i < vehicles; ++i) {
        GameObject* path = starts[(static_cast<size_t>(i) * 7919) % starts.size()];
        const size_t round = static_cast<size_t>(i) / starts.size() % rounds;
        const glm::vec3 a = path->children()[0]->transform.position(), b = path->children()[3]->transform.position();
        const glm::vec3 at = glm::mix(a, b, 0.1f + 0.3f * static_cast<float>(round));
        GameObject* root = scene.CreateObject("Car");
        root->tag = "TrafficAIVehicle";
        root->layer = vehicleLayer;
        root->transform.SetLocalPosition(at);
        root->transform.SetLocalRotation(glm::quatLookAtLH(glm::normalize(b - a), glm::vec3(0, 1, 0)));
        root->AddComponent<RigidBody>()->mass = 1200;
        auto* box = root->AddComponent<BoxCollider>();
        box->size = {1.8f, 1.2f, 4.2f};
        box->center = {0, 0.4f, 0};
        auto* ai = root->AddComponent<ES_AI_Traffic_Controller>();
        ai->m_MotorTorque = 600;
        ai->m_BrakeTorque = 1200;
        ai->m_turnspeed = 6;
        ai->m_maxsteerangle = 32;
        ai->overTakeSpeed = 60;
        ai->overtaketorque = 720;
        ai->overtakingdist = 0;
        ai->startspeed = 45;
        ai->distanceapart = 8;
        ai->mask = 1 << vehicleLayer;
        // The lanes' centres are 4 m apart: a car in the other lane is neither "in the same
        // lane" nor in the outer sensor rays, which stay within the car's own width.
        ai->maxsidedot = 1.5f;
        ai->skinwidth = 0.8f;
        ai->distnaceapartAI = 8;  // keep two car lengths to the car ahead
        for (float z : {1.3f, -1.3f}) {
            for (float x : {-0.8f, 0.8f}) {
                GameObject* w = root->CreateChild("Wheel");
                w->transform.SetLocalPosition({x, 0, z});
                auto* wheel = w->AddComponent<PhysicsWheel>();
                wheel->radius = 0.35f;
                GameObject* mesh = root->CreateChild("WheelMesh");
                mesh->transform.SetLocalPosition({x, 0, z});
                auto& side = ai->m_wheelsettings;
                if (z > 0) {
                    side.m_frontwheel.m_frontwheelcollider.emplace_back(wheel);
                    side.m_frontwheel.m_frontwheelmeshes.emplace_back(mesh);
                } else {
                    side.m_rearwheel.m_rearwheelcollider.emplace_back(wheel);
                    side.m_rearwheel.m_rearwheelmeshes.emplace_back(mesh);
                }
            }
        }
        ai->path = path;
        ai->currentnode = static_cast<int>(round) + 1 > 3 ? 3 : static_cast<int>(round) + 1;
        ai->currentvehicle = i;
        ai->m_speedregulator = regulator;
        regulator->m_trafficcontroller[static_cast<size_t>(i)] = ai;
        regulator->Spawnvehicle[static_cast<size_t>(i)] = root;
    }
    placed = vehicles;
}
