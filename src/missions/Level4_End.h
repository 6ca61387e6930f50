#pragma once
#include "Stop.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "render/Material.h"

#include <cstdint>
#include <vector>

// The finish of the `Level_4` mission: the player keeps control while the screen
// darkens; then, under a drifting camera, the tank stands off the truck in the
// texture the mission gave it, with a water effect, beside a copy of the truck. Every
// entering collider's object is named in the developer log. No latch.
class Level4_End : public Stop {
public:
    bool isShowRatePanel = false;  // this finish may show the rate panel instead
    Ref<GameObject> container;     // the tank shown in the closing scene
    Ref<GameObject> waterEffect;
    int32_t availableMissions = 0;     // the stored unlock value, then what was written
    std::vector<Material> original_M;  // the container's materials, textured

    void OnTriggerEnter(Collider& other) override;
    Routine SwitchControll() override;

protected:
    void Enter() override { EnterLeavingMarker(); }
};
