#pragma once
#include "engine/Engine.h"
#include "engine/Scene.h"
#include "physics/BoxCollider.h"
#include "physics/PhysicsWheel.h"
#include "physics/PhysicsWorld.h"
#include "physics/RigidBody.h"
#include "physics/SphereCollider.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Writes down the trigger reports its object receives, as "enter /Path" / "exit /Path".
class TriggerLog : public Component {
public:
    std::vector<std::string> entries;
    int enters = 0;
    int exits = 0;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

// Small physics scenes built in code, run at fixed 1/60 s frames.
class PhysicsFixture : public ::testing::Test {
public:
    static constexpr float wheelRadius = 0.35f;

protected:
    PhysicsFixture();

    PhysicsWorld& world() { return engine.Service<PhysicsWorld>(); }
    GameObject* Object(const std::string& name, const glm::vec3& position, GameObject* parent = nullptr);
    // A static box (solid or a trigger volume).
    BoxCollider* StaticBox(const std::string& name, const glm::vec3& position, const glm::vec3& size,
                           bool trigger = false);
    // A flat ground whose top is at y = 0.
    BoxCollider* Ground();
    // A dynamic sphere body of 1 kg.
    RigidBody* Ball(const std::string& name, const glm::vec3& position, float radius = 0.5f, bool gravity = true);
    // A 1.5 t car body (a 1.8 × 1.2 × 4.2 m box) on four wheels of `wheelRadius`, standing
    // at `at` (the bottom of its tyres); its wheels are added to `wheels`.
    GameObject* Car(const glm::vec3& at, std::vector<PhysicsWheel*>& wheels);
    TriggerLog* Log(GameObject* object) { return object->AddComponent<TriggerLog>(); }
    // Runs frames for `seconds` of game time.
    void Run(double seconds) { engine.RunSeconds(seconds); }

    Engine engine;
    Scene* scene;
};
