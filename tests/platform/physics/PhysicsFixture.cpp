/*
 * Builds the objects that the physics tests share and records trigger reports. The shape helpers
 * go through Object, which puts a named object in the current scene or under a parent, and then
 * add colliders, bodies or wheels to it. They return plain pointers to the new parts so that a
 * test can tune them further.
 */
#include "PhysicsFixture.h"

#include "engine/GameObject.h"

void TriggerLog::OnTriggerEnter(Collider& other) {
    ++enters;
    entries.push_back("enter " + other.gameObject().Path());
}

void TriggerLog::OnTriggerExit(Collider& other) {
    ++exits;
    entries.push_back("exit " + other.gameObject().Path());
}

// Creating the scene needs a finished engine, so engine must stay declared before scene in the
// class.
PhysicsFixture::PhysicsFixture() : scene(&engine.scenes.CreateScene("physics")) {}

GameObject* PhysicsFixture::Object(const std::string& name, const glm::vec3& position, GameObject* parent) {
    GameObject* o = parent ? parent->CreateChild(name) : scene->CreateObject(name);
    // With a parent, the position is relative to that parent; without one it is a place in the
    // scene.
    o->transform.SetLocalPosition(position);
    return o;
}

BoxCollider* PhysicsFixture::StaticBox(const std::string& name, const glm::vec3& position, const glm::vec3& size,
                                       bool trigger) {
    auto* box = Object(name, position)->AddComponent<BoxCollider>();
    box->size = size;
    box->isTrigger = trigger;
    return box;
}

// Centred at -0.5 with a height of 1, the box has its top at exactly y = 0.
BoxCollider* PhysicsFixture::Ground() { return StaticBox("Ground", {0, -0.5f, 0}, {400, 1, 400}); }

RigidBody* PhysicsFixture::Ball(const std::string& name, const glm::vec3& position, float radius, bool gravity) {
    GameObject* o = Object(name, position);
    o->AddComponent<SphereCollider>()->radius = radius;
    auto* body = o->AddComponent<RigidBody>();
    body->useGravity = gravity;
    return body;
}

GameObject* PhysicsFixture::Car(const glm::vec3& at, std::vector<PhysicsWheel*>& wheels) {
    GameObject* car = Object("Car", at + glm::vec3(0, 0.6f, 0));
    car->AddComponent<RigidBody>()->mass = 1500.0f;
    auto* box = car->AddComponent<BoxCollider>();
    box->size = {1.8f, 1.2f, 4.2f};
    // Half the height is 0.6, so this centre puts the underside of the box level with the car's
    // origin.
    box->center = {0, 0.6f, 0};
    // The order fixes the indices: 0 is (-0.8, -1.4), 1 is (-0.8, 1.4), 2 is (0.8, -1.4), 3 is
    // (0.8, 1.4). Wheels are appended, so a caller reusing a list must clear it first.
    for (float x : {-0.8f, 0.8f}) {
        for (float z : {-1.4f, 1.4f}) {
            auto* wheel = Object("Wheel", {x, 0, z}, car)->AddComponent<PhysicsWheel>();
            wheel->radius = wheelRadius;
            wheels.push_back(wheel);
        }
    }
    return car;
}
