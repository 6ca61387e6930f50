#pragma once
// Small traffic scenes built in code on flat ground: paths of nodes, the spawner
// "SpawnPoint", lights and vehicles (a rigid body with a box collider, four physics
// wheels with meshes, the AI, and left and right overtaking paths), at fixed 1/60 s frames.
#include "engine/Engine.h"
#include "engine/Scene.h"
#include "traffic/ES_AI_Speed_regulator.h"
#include "traffic/ES_AI_Traffic_Controller.h"
#include "traffic/ES_TrafficLight_Controller.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

class BoxCollider;

class TrafficFixture : public ::testing::Test {
protected:
    static constexpr int vehicleLayer = 8;

    TrafficFixture();

    GameObject* Object(const std::string& name, const glm::vec3& position, GameObject* parent = nullptr);
    // A path object with ES_Traffic_Node_Placer and ES_Path_Type, one node (with
    // ESExtrudePath) at each point.
    GameObject* Path(const std::string& name, const std::vector<glm::vec3>& points, bool branch = false);
    // A vehicle at `position` heading `yaw` degrees about y, in table slot `slot` (-1: none).
    ES_AI_Traffic_Controller* Vehicle(const std::string& name, const glm::vec3& position, float yaw = 0.0f,
                                      int slot = -1);
    // A trigger volume tagged `tag`.
    BoxCollider* Zone(const std::string& name, const std::string& tag, const glm::vec3& position,
                      const glm::vec3& size);
    ES_TrafficLight_Controller* Light(const std::string& name, const glm::vec3& position);
    // Runs frames for `seconds` of game time.
    void Run(double seconds);

    Engine engine;
    Scene& scene;
    ES_AI_Speed_regulator* spawner = nullptr;
};
