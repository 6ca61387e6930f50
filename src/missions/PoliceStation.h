#pragma once
#include "engine/Component.h"
#include "engine/Routine.h"

#include <cstdint>

// A police station of the `Level_6` mission: under the black screen the officer's
// line `Level_6.dialogue[clipNum]` plays, the next station
// (`Level_6.lvl6_EndPoint2[clipNum + 1]`) appears and the truck is released; the
// dialogue box stays open 7 s of real time. Worth 30 task points; one visit only.
class PoliceStation : public Component {
public:
    bool playOneTime = false;       // set by the accepted entry
    float timer = 0.0f;             // seconds active since creation or the last entry
    float timeSinceLastHit = 2.0f;  // arming delay, seconds
    int32_t clipNum = 0;            // which of the mission's lines this station says

    void Start() override;
    void Update() override;
    void OnTriggerEnter(Collider& other) override;
    Routine SwitchControll();
};
