#pragma once
#include "engine/Component.h"
#include "engine/Routine.h"

#include <cstdint>

// A destination of the `Level_8` mission: the fuel-station sequence with the
// mission's own line and next destination (`Level_8.destinations[fuelStationNum]`).
// Worth 30 task points; one visit only.
class NextDestination : public Component {
public:
    float timer = 0.0f;             // seconds active since creation or the last entry
    float timeSinceLastHit = 2.0f;  // arming delay, seconds
    bool playOneTime = false;       // set by the accepted entry
    int32_t fuelStationNum = 0;     // index into Level_8.destinations of the next target
    bool boostspeed = false;        // the truck leaves boosted

    void Start() override;
    void Update() override;
    void OnTriggerEnter(Collider& other) override;
    Routine SwitchControll();
};
