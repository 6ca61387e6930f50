#pragma once
#include "engine/FieldTraits.h"

// How the player steers the truck on a touch device.
enum class SteeringInputMode {
    TouchScreen = 0,
    Gyro = 1,
    SteeringWheel = 2,
    Joystick = 3
};

// Scene and scenario form: the number 0..3 or the name ("Gyro"); reads back as the number.
template <>
struct FieldTraits<SteeringInputMode, void> {
    static std::string Name() { return "steering input mode (0..3 or TouchScreen, Gyro, SteeringWheel, Joystick)"; }
    static bool Read(const Value& v, SteeringInputMode& out, const ResolveContext&, std::string& error);
    static Value Write(const SteeringInputMode& in) { return Value(static_cast<int>(in)); }
    // The mode of a number or a name; false when there is none.
    static bool Parse(const Value& v, SteeringInputMode& out);
};
