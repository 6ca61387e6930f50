#pragma once
#include "LatchedStop.h"

#include <cstdint>

// A police station of the `Level_6` mission: under the black screen the officer's
// line `Level_6.dialogue[clipNum]` plays, the next station
// (`Level_6.lvl6_EndPoint2[clipNum + 1]`) appears and the truck is released; the
// dialogue box stays open 7 s of real time. Worth 30 task points; one visit only.
class PoliceStation : public LatchedStop {
public:
    int32_t clipNum = 0;  // which of the mission's lines this station says

    Routine SwitchControll() override;
};
