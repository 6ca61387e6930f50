#pragma once

class Engine;

// How far the device is tilted like a steering wheel, where the device has a sensor (a
// phone in the browser): -1 full left, 1 full right. The "Gyro" steering mode reads it
// once the device has reported; until then the window's pointer stands in for it.
class DeviceTilt {
public:
    explicit DeviceTilt(Engine&) {}

    // `degrees` of roll, + right; 45 degrees is full lock.
    void Report(float degrees);
    bool reported() const { return seen; }
    float steer() const { return value; }

private:
    bool seen = false;
    float value = 0.0f;
};
