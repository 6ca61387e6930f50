/*
 * Turns real frame times into scaled time and a number of fixed steps, carrying the part of a step
 * left over into the next frame.
 */
#include "Clock.h"

#include <algorithm>
#include <cmath>

namespace {
float UsableScale(float scale) {
    // Clamping would let NaN through, since its comparisons with NaN are all false.
    if (std::isnan(scale)) return 0.0f;
    return std::clamp(scale, 0.0f, Clock::maxTimeScale);
}
}  // namespace

int Clock::Advance(float realSeconds) {
    unscaledFrameTime = std::isnan(realSeconds) ? 0.0f : std::clamp(realSeconds, 0.0f, maxFrameTime);
    frameTime = unscaledFrameTime * UsableScale(timeScale);
    unscaledTime += unscaledFrameTime;
    time += frameTime;
    ++frameCount;

    // A small tolerance keeps 0.02 s frames from losing a step to rounding.
    fixedAccumulator += frameTime;
    int steps = 0;
    while (steps < maxFixedStepsPerFrame && fixedAccumulator + 1e-7 >= fixedStep) {
        fixedAccumulator -= fixedStep;
        ++steps;
    }
    dropped = 0.0;
    if (fixedAccumulator + 1e-7 >= fixedStep) {
        // From an empty accumulator, 1/3 s at scale 2 owes 33 steps: 25 run, 8 are dropped (0.16
        // s), and about 0.0067 s stays.
        dropped = std::floor((fixedAccumulator + 1e-7) / fixedStep) * static_cast<double>(fixedStep);
        fixedAccumulator -= dropped;
        droppedFixedTime += dropped;
    }
    return steps;
}
