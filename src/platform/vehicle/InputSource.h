#pragma once

class GameObject;

// What a driver asks of a vehicle (or a walker) this step.
struct DriveInput {
    float throttle = 0.0f;  // -1 (full reverse) .. 1 (full ahead); a walker: backwards .. forwards
    float steer = 0.0f;     // -1 (full left) .. 1 (full right)
    float brake = 0.0f;     // 0 .. 1
    bool operator==(const DriveInput&) const = default;
};

// Where driving input comes from: the scripted values of a scenario, the autopilot,
// and (in a window) the keyboard, a gamepad or the touch controls. Sources are
// asked once per fixed step for the object they control.
class InputSource {
public:
    virtual ~InputSource() = default;
    virtual DriveInput Read(const GameObject& controlled) = 0;
};
