#pragma once

// Game time. Each frame the clock is advanced by one real frame time (seconds,
// capped at 1/3 s); scaled time moves by that times `timeScale`. Fixed steps are
// 0.02 s of scaled time, so none run while `timeScale` is 0.
//
// `timeScale` is a finite number from 0 to 100 (`ValidTimeScale`); inputs refuse
// anything else, and a value outside that range set by code runs as the nearest
// end of it (not a number: 0). A frame runs at most `maxFixedStepsPerFrame` fixed
// steps: the steps owed beyond that are dropped, not carried into the next frame, so
// that a slow frame cannot snowball into slower ones.
class Clock {
public:
    static constexpr float fixedStep = 0.02f;
    static constexpr float maxFrameTime = 1.0f / 3.0f;
    static constexpr float maxTimeScale = 100.0f;
    static constexpr int maxFixedStepsPerFrame = 25;  // half a second of game time

    float timeScale = 1.0f;

    double time = 0.0;          // scaled seconds since start
    double unscaledTime = 0.0;  // real seconds since start
    float frameTime = 0.0f;     // scaled seconds of the current frame
    float unscaledFrameTime = 0.0f;
    long frameCount = 0;
    double droppedFixedTime = 0.0;  // scaled seconds of fixed steps dropped by the cap, all frames

    // Starts a new frame of `realSeconds`; returns how many fixed steps it owes
    // (at most maxFixedStepsPerFrame).
    int Advance(float realSeconds);
    // Scaled seconds of fixed steps the current frame dropped (0 in most frames).
    double droppedThisFrame() const { return dropped; }

    static bool ValidTimeScale(double scale) { return scale >= 0.0 && scale <= maxTimeScale; }
    // What inputs say when they refuse a time scale.
    static const char* TimeScaleRange() { return "time scale must be a number from 0 to 100"; }

private:
    double fixedAccumulator = 0.0;
    double dropped = 0.0;
};
