#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"

class Horn;

// Sounds the horn by itself every two minutes of game time: counts `time` up each
// frame and, once two whole minutes have passed, plays the horn button's audio
// player once and starts counting again.
class PlayHornAutomatically : public Component {
public:
    float time = 0.0f;     // seconds of game time since the last horn
    float minutes = 0.0f;  // whole minutes in `time`
    Ref<Horn> horn;        // the scene's horn button

    static constexpr float period = 2.0f;  // minutes between two horns

    void Update() override;
};
