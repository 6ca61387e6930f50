/*
 * Assembles traffic scenes from code. Object makes and places every object, and Path, Vehicle,
 * Zone and Light add components and children to what it returns. The constructor lays the ground
 * and the spawner first, because Vehicle enters itself in the spawner's tables when it is given a
 * slot. Once a scene stands, Run carries it forward frame by frame.
 */
#include "TrafficFixture.h"

#include "engine/DevLog.h"
#include "physics/BoxCollider.h"
#include "physics/PhysicsWheel.h"
#include "physics/RigidBody.h"
#include "traffic/ESExtrudePath.h"
#include "traffic/ES_Path_Type.h"
#include "traffic/ES_Traffic_Node_Placer.h"

// The scene is made by the engine, so the engine has to stay declared before it in the class.
TrafficFixture::TrafficFixture() : scene(engine.scenes.CreateScene("traffic")) {
    DevLog::ClearLines();
    // The box is 1 thick and centred at -0.5, which puts its top at y = 0.
    GameObject* ground = Object("Ground", {0, -0.5f, 0});
    ground->AddComponent<BoxCollider>()->size = {1000, 1, 1000};
    spawner = Object("SpawnPoint", {0, 0, 0})->AddComponent<ES_AI_Speed_regulator>();
}

// The position is relative to the parent, or to the scene when there is none.
GameObject* TrafficFixture::Object(const std::string& name, const glm::vec3& position, GameObject* parent) {
    GameObject* o = parent ? parent->CreateChild(name) : scene.CreateObject(name);
    o->transform.SetLocalPosition(position);
    return o;
}

GameObject* TrafficFixture::Path(const std::string& name, const std::vector<glm::vec3>& points, bool branch) {
    GameObject* path = Object(name, {0, 0, 0});
    auto* placer = path->AddComponent<ES_Traffic_Node_Placer>();
    placer->ExtrudedPath = branch;
    placer->NotSpawnPoint = branch;
    path->AddComponent<ES_Path_Type>();
    for (size_t i = 0; i < points.size(); ++i) {
        // Nodes become children in the order of the points, which is the order they have along the
        // path.
        Object(name + "Node" + std::to_string(i), points[i], path)->AddComponent<ESExtrudePath>();
    }
    return path;
}

ES_AI_Traffic_Controller* TrafficFixture::Vehicle(const std::string& name, const glm::vec3& position, float yaw,
                                                  int slot) {
    GameObject* root = Object(name, position);
    root->tag = "TrafficAIVehicle";
    root->layer = vehicleLayer;
    root->transform.SetLocalRotation(Transform::FromEuler({0, yaw, 0}));
    root->AddComponent<RigidBody>()->mass = 1200;
    // The box reaches from 0.4 - 0.6 = -0.2 up to 1.0 about the root. The wheels reach down to
    // -0.35, so they touch the ground before the box does.
    auto* box = root->AddComponent<BoxCollider>();
    box->size = {1.8f, 1.2f, 4.2f};
    box->center = {0, 0.4f, 0};
    auto* ai = root->AddComponent<ES_AI_Traffic_Controller>();
    ai->m_MotorTorque = ai->ReturnTorque = 300;
    ai->m_BrakeTorque = 1500;
    ai->m_turnspeed = 5;
    ai->m_maxsteerangle = 30;
    ai->overTakeSpeed = 60;
    ai->overtaketorque = 500;
    ai->startspeed = ai->topspeed = 40;
    ai->distanceapart = 4;
    // One bit for each layer: 1 << 8 selects the layer the vehicles are on.
    ai->mask = 1 << vehicleLayer;
    // Front axle first and left before right, so index 0 of each list is the left wheel and a
    // collider and its mesh share an index.
    for (float z : {1.3f, -1.3f}) {
        for (float x : {-0.8f, 0.8f}) {
            auto* wheel = Object(name + "Wheel", {x, 0, z}, root)->AddComponent<PhysicsWheel>();
            wheel->radius = 0.35f;
            GameObject* mesh = Object(name + "WheelMesh", {x, 0, z}, root);
            auto& settings = ai->m_wheelsettings;
            if (z > 0) {
                settings.m_frontwheel.m_frontwheelcollider.emplace_back(wheel);
                settings.m_frontwheel.m_frontwheelmeshes.emplace_back(mesh);
            } else {
                settings.m_rearwheel.m_rearwheelcollider.emplace_back(wheel);
                settings.m_rearwheel.m_rearwheelmeshes.emplace_back(mesh);
            }
        }
    }
    for (float side : {-1.0f, 1.0f}) {
        GameObject* parent = Object(side < 0 ? "OverTakeLeft" : "OverTakeRight", {0, 0, 0}, root);
        // Beside the vehicle from 3 behind to 6 ahead, then back into its lane 12 ahead.
        // Multiplying x by the side mirrors the same three points for the left path.
        for (const glm::vec3& p : {glm::vec3(3.5f, 0, -3), glm::vec3(3.5f, 0, 6), glm::vec3(0, 0, 12)}) {
            Object("OverTakeNode", {p.x * side, p.y, p.z}, parent);
        }
        (side < 0 ? ai->OverPathParent_Left : ai->OverPathParent_Right) = parent;
    }
    if (slot >= 0) {
        // The tables grow to reach the slot and never shrink: slot 2 with an Amount of 1 gives
        // three entries. Both are resized together because one slot number indexes both; slots
        // skipped on the way stay empty.
        spawner->Amount = std::max(spawner->Amount, slot + 1);
        spawner->m_trafficcontroller.resize(static_cast<size_t>(spawner->Amount));
        spawner->Spawnvehicle.resize(static_cast<size_t>(spawner->Amount));
        spawner->m_trafficcontroller[static_cast<size_t>(slot)] = ai;
        spawner->Spawnvehicle[static_cast<size_t>(slot)] = root;
        ai->m_speedregulator = spawner;
    }
    return ai;
}

BoxCollider* TrafficFixture::Zone(const std::string& name, const std::string& tag, const glm::vec3& position,
                                  const glm::vec3& size) {
    GameObject* zone = Object(name, position);
    zone->tag = tag;
    auto* box = zone->AddComponent<BoxCollider>();
    box->size = size;
    box->isTrigger = true;
    return box;
}

ES_TrafficLight_Controller* TrafficFixture::Light(const std::string& name, const glm::vec3& position) {
    // The zone is centred on the position and 30 long, so it begins 15 before the light.
    BoxCollider* zone = Zone(name, "TrafficLight", position, {6, 4, 30});
    auto* light = zone->gameObject().AddComponent<ES_TrafficLight_Controller>();
    // The lamps are looked up by these names just below, so the two must agree.
    for (const char* lamp : {"Red", "Yellow", "Green"}) Object(lamp, {0, 4, 0}, &zone->gameObject());
    GameObject& o = zone->gameObject();
    light->RedLight = o.FindChild("Red");
    light->YellowLight = o.FindChild("Yellow");
    light->GreenLight = o.FindChild("Green");
    return light;
}

void TrafficFixture::Run(double seconds) {
    // Aims at an end time instead of counting frames. The slack of 1e-6 keeps rounding in the sum
    // of the steps from adding a frame, while a part of a frame still costs a whole one: 0.05 s
    // takes 3 frames, 0.51 s takes 31.
    const double until = engine.clock.time + seconds;
    while (engine.clock.time + 1e-6 < until) engine.Frame();
}
