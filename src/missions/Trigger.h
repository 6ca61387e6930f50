#pragma once
#include "Stop.h"

// Where the walking driver of the `Level1` mission boards the parked truck: a
// collider tagged "Player" entering it cuts to the truck, hands over the driving
// camera and controls, starts the countdown and arms the two bonus objectives.
// It does not touch the distance readout, has no latch and adds no task points.
class Trigger : public Stop {
public:
    void Start() override {}  // the readout is the truck's, not the walking driver's
    Routine SwitchControll() override;

protected:
    bool Accepts(const Collider& other) override { return Admits(other, {"Player"}); }
    void Enter() override;
};
