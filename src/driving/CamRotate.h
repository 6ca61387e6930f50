#pragma once
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

// A cut-scene camera that circles its target: every physics step it turns to look
// at `target`, then moves to its own right at 0.1 units per second of game time.
// Registers as the registry's `ref_CamRotate` when it starts; level scripts and
// finishes switch it on and off.
class CamRotate : public Component {
public:
    Ref<GameObject> target;  // what the camera looks at

    static constexpr float sideSpeed = 0.1f;  // units per second

    void Start() override;
    void FixedUpdate() override;
};
