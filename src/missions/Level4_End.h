#pragma once
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "render/Material.h"

#include <cstdint>
#include <vector>

// The finish of the `Level_4` mission: the player keeps control while the screen
// darkens; then, under a drifting camera, the tank stands off the truck in the
// texture the mission gave it, with a water effect, beside a copy of the truck. Every
// entering collider's object is named in the developer log. No latch.
class Level4_End : public Component {
public:
    bool isShowRatePanel = false;   // this finish may show the rate panel instead
    float timer = 0.0f;             // seconds active since creation or the last entry
    float timeSinceLastHit = 2.0f;  // arming delay, seconds
    Ref<GameObject> container;      // the tank shown in the closing scene
    Ref<GameObject> waterEffect;
    int32_t availableMissions = 0;     // the stored unlock value, then what was written
    std::vector<Material> original_M;  // the container's materials, textured

    void Start() override;
    void Update() override;
    void OnTriggerEnter(Collider& other) override;
    Routine SwitchControll();
};
