#pragma once
#include "LatchedStop.h"
#include "engine/Ref.h"

#include <cstdint>

class ParticleEmitter;

// A gas station of the `Level_5` mission. Unlike the fuel station the truck keeps
// moving while the screen darkens and is frozen only once it is black; then the
// line `Level_5.dialogues[clipNum]` plays and `Level_5.lvl5_EndPoint[clipNum + 1]`
// appears. Worth 30 task points; one visit only.
class Level5_GasStation : public LatchedStop {
public:
    Ref<ParticleEmitter> nozzle;  // the pump's stream, running while the truck stands at the pump
    int32_t clipNum = 0;          // which of the mission's lines this station says

    Routine SwitchControll() override;
};
