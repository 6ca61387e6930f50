#pragma once
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

#include <cstdint>

// A fuel station of a `Level_3` mission: the truck drives in, the screen goes
// black, the attendant's line plays and the next drop point appears; the player
// drives on half a second into the line. Worth 30 task points; one visit only.
// Armed `timeSinceLastHit` seconds of game time after it became active.
class FuelStation : public Component {
public:
    float timer = 0.0f;             // seconds active since creation or the last entry
    float timeSinceLastHit = 2.0f;  // arming delay, seconds
    bool playOneTime = false;       // set by the accepted entry
    int32_t fuelStationNum = 0;     // index into Level_3.dropPoints of the next target
    bool boostSpeed = false;        // the truck leaves boosted (and `arrow` is hidden)
    Ref<GameObject> arrow;

    void Start() override;
    void Update() override;
    void OnTriggerEnter(Collider& other) override;
    Routine SwitchControll();
};
