/*
 * Limits the values once on the way in, so that Read can hand them out as they are.
 */
#include "ScriptedInput.h"

#include <algorithm>
#include <cmath>

namespace {
// NaN and infinities become 0; std::clamp alone would let NaN through.
float Clamp(float v, float low, float high) { return std::isfinite(v) ? std::clamp(v, low, high) : 0.0f; }
}  // namespace

void ScriptedInput::Set(const DriveInput& input) {
    current.throttle = Clamp(input.throttle, -1.0f, 1.0f);
    current.steer = Clamp(input.steer, -1.0f, 1.0f);
    current.brake = Clamp(input.brake, 0.0f, 1.0f);
}

DriveInput ScriptedInput::Read(const GameObject&) { return current; }
