#pragma once
#include "InputSource.h"

// Input that holds the values it was last given (the scenario command `drive`),
// whatever it controls.
class ScriptedInput : public InputSource {
public:
    // Values outside their ranges are clamped (throttle and steer -1..1, brake 0..1).
    void Set(const DriveInput& input);
    const DriveInput& value() const { return current; }
    DriveInput Read(const GameObject& controlled) override;

private:
    DriveInput current;
};
