#include "Clock.h"

#include <algorithm>

int Clock::Advance(float realSeconds) {
    unscaledFrameTime = std::clamp(realSeconds, 0.0f, maxFrameTime);
    frameTime = unscaledFrameTime * std::max(timeScale, 0.0f);
    unscaledTime += unscaledFrameTime;
    time += frameTime;
    ++frameCount;

    // A small tolerance keeps 0.02 s frames from losing a step to rounding.
    fixedAccumulator += frameTime;
    int steps = 0;
    while (fixedAccumulator + 1e-7 >= fixedStep) {
        fixedAccumulator -= fixedStep;
        ++steps;
    }
    return steps;
}
