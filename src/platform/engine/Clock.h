#pragma once

// Game time. Each frame the clock is advanced by one real frame time (seconds,
// capped at 1/3 s); scaled time moves by that times `timeScale`. Fixed steps are
// 0.02 s of scaled time, so none run while `timeScale` is 0.
class Clock {
public:
    static constexpr float fixedStep = 0.02f;
    static constexpr float maxFrameTime = 1.0f / 3.0f;

    float timeScale = 1.0f;

    double time = 0.0;          // scaled seconds since start
    double unscaledTime = 0.0;  // real seconds since start
    float frameTime = 0.0f;     // scaled seconds of the current frame
    float unscaledFrameTime = 0.0f;
    long frameCount = 0;

    // Starts a new frame of `realSeconds`; returns how many fixed steps it owes.
    int Advance(float realSeconds);

private:
    double fixedAccumulator = 0.0;
};
