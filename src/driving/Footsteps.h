#pragma once
#include "engine/AudioClip.h"
#include "engine/Component.h"

// The driver's footsteps: while the CharacterWalker on this object walks, `stepClip`
// plays as a one-shot on this object's AudioPlayer every `stepInterval` seconds of
// game time, the first step as the walk begins.
// Scene form: { "type": "Footsteps", "stepClip": "audio/fx/step.wav", "stepInterval": 0.4 }
class Footsteps : public Component {
public:
    AudioClipRef stepClip;
    float stepInterval = 0.4f;  // seconds
    int steps = 0;              // reading: steps sounded so far

    void Update() override;

private:
    float sinceStep = 0.0f;
    bool wasWalking = false;
};
