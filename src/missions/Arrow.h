#pragma once
#include "engine/Component.h"

// A bobbing marker over a target: every frame it moves along its own down axis at
// 1 unit per second of game time for `moveValue` seconds, then up for the rest of
// `moveValue2`, then starts again: about 0.5 units each way. Stands still while paused.
class Arrow : public Component {
public:
    float timer = 0.0f;       // seconds of game time into the current bob
    float moveValue = 0.5f;   // end of the downward half, seconds
    float moveValue2 = 1.0f;  // end of the upward half, seconds

    void Update() override;
};
