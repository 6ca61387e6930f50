#pragma once
#include "engine/Component.h"
#include "engine/Routine.h"

// Where the walking driver of the `Level1` mission boards the parked truck: a
// collider tagged "Player" entering it cuts to the truck, hands over the driving
// camera and controls, starts the countdown and arms the two bonus objectives.
// It does not touch the distance readout and adds no task points.
class Trigger : public Component {
public:
    float timer = 0.0f;             // seconds active since creation or the last entry
    float timeSinceLastHit = 2.0f;  // arming delay, seconds

    void Update() override;
    void OnTriggerEnter(Collider& other) override;
    Routine SwitchControll();
};
