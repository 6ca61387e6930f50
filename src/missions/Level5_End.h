#pragma once
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

#include <cstdint>

// The finish of the `Level_5` mission: no closing scene.
// Winning unlocks the next mission, declares the win and shows the result screen
// (the rate panel once, when the first-run stage asks for it) with the win music.
class Level5_End : public Component {
public:
    bool isShowRatePanel = false;   // this finish may show the rate panel instead
    bool playOneTime = false;       // set by the accepted entry
    float timer = 0.0f;             // seconds active since creation or the last entry
    float timeSinceLastHit = 2.0f;  // arming delay, seconds
    int32_t availableMissions = 0;  // the stored unlock value, then what was written

    void Start() override;
    void Update() override;
    void OnTriggerEnter(Collider& other) override;
    Routine SwitchControll();
};
