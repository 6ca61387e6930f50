#pragma once
#include "LatchedStop.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

#include <cstdint>

class ParticleEmitter;

// A fuel station of a `Level_3` mission: the truck drives in, the screen goes
// black, the attendant's line plays and the next drop point appears; the player
// drives on half a second into the line. Worth 30 task points; one visit only.
class FuelStation : public LatchedStop {
public:
    Ref<ParticleEmitter> nozzle;  // the pump's stream, running while the truck stands at the pump
    int32_t fuelStationNum = 0;   // index into Level_3.dropPoints of the next target
    bool boostSpeed = false;      // the truck leaves boosted (and `arrow` is hidden)
    Ref<GameObject> arrow;

    Routine SwitchControll() override;
};
