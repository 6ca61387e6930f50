#pragma once
#include "SteeringInputMode.h"

#include <string>

class Engine;

// The steering settings of the vehicle package: the input mode and the tilt
// sensitivity. They are kept between launches in "steering.json" in the profile
// folder, written at every change, and read again when the profile folder changes
// or is reset (a missing file means the defaults). A file that cannot be read is
// reported in the developer log and left alone; the defaults apply until a change.
// Each engine has its own, in its own profile folder. Scenarios reach them as
// @SteeringSettings (fields steeringInputMode, tiltSensitivity).
class SteeringSettings {
public:
    static constexpr SteeringInputMode defaultMode = SteeringInputMode::TouchScreen;
    static constexpr float defaultTiltSensitivity = 1.0f;

    static SteeringInputMode mode(Engine& engine);
    static void SetMode(Engine& engine, SteeringInputMode mode);
    // How strongly tilting the device steers: a factor, 0 or more.
    static float tiltSensitivity(Engine& engine);
    static void SetTiltSensitivity(Engine& engine, float sensitivity);

    // The file in `engine`'s profile folder.
    static std::string FilePath(Engine& engine);
};
