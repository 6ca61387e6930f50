#pragma once
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

// A barrier arm that opens for the truck: once a collider tagged "Truck" has entered
// this object's trigger volume, `barrier` turns toward the local rotation (-60, 0, 0)
// degrees at 40 degrees per second of game time and stays there. It never closes.
class Obstacle : public Component {
public:
    Ref<GameObject> barrier;  // the arm whose local rotation turns
    bool enter = false;       // a truck has arrived

    static constexpr float openAngle = -60.0f;  // degrees about the arm's x axis
    static constexpr float turnSpeed = 40.0f;   // degrees per second

    void OnTriggerEnter(Collider& other) override;
    void Update() override;
};
