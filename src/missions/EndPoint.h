#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

#include <cstdint>

class Animator;

// The finish of the `Level1` mission: the truck is frozen where it stops, and under a
// drifting camera a copy of the chosen truck reverses into the delivery bay before the
// result screen. Entered by a collider tagged "Truck" or "TruckBack"; no latch (the
// frozen truck and the finish keep it to one run).
class EndPoint : public Component {
public:
    bool isShowRatePanel = false;   // this finish may show the rate panel instead
    float timer = 0.0f;             // seconds active since creation or the last entry
    float timeSinceLastHit = 2.0f;  // arming delay, seconds
    Ref<Animator> anim;             // the reversing dummy truck's animator
    int32_t availableMissions = 0;  // the stored unlock value, then what was written

    void Start() override;
    void Update() override;
    void OnTriggerEnter(Collider& other) override;
    Routine SwitchControll();
};
