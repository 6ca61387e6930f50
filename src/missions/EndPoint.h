#pragma once
#include "Stop.h"
#include "engine/Ref.h"

#include <cstdint>

class Animator;

// The finish of the `Level1` mission: the truck is frozen where it stops, and under a
// drifting camera a copy of the chosen truck reverses into the delivery bay before the
// result screen. Entered by a collider tagged "Truck" or "TruckBack"; no latch (the
// frozen truck and the finish keep it to one run).
class EndPoint : public Stop {
public:
    bool isShowRatePanel = false;   // this finish may show the rate panel instead
    Ref<Animator> anim;             // the reversing dummy truck's animator
    int32_t availableMissions = 0;  // the stored unlock value, then what was written

    Routine SwitchControll() override;

protected:
    bool Accepts(const Collider& other) override { return Admits(other, {"Truck", "TruckBack"}); }
    void Enter() override { EnterLeavingMarker(); }
};
