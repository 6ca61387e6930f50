#pragma once
#include "engine/Component.h"

// Starts a looping prop animation part-way in, so that copies of one prop do not
// move in step: when it starts, the animation player on its object is set `delay`
// seconds into its default clip. It does nothing per frame.
class AnimationDelay : public Component {
public:
    float delay = 30.0f;  // seconds into the clip

    void Start() override;
};
