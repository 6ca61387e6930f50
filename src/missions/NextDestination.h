#pragma once
#include "LatchedStop.h"

#include <cstdint>

// A destination of the `Level_8` mission: the fuel-station sequence with the
// mission's own line and next destination (`Level_8.destinations[fuelStationNum]`).
// Worth 30 task points; one visit only.
class NextDestination : public LatchedStop {
public:
    int32_t fuelStationNum = 0;  // index into Level_8.destinations of the next target
    bool boostspeed = false;     // the truck leaves boosted

    Routine SwitchControll() override;
};
