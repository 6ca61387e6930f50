/*
 * Matches a scene value against the four mode names and their numbers, whose order in the table
 * has to follow the enum.
 */
#include "SteeringInputMode.h"

namespace {
constexpr const char* names[] = {"TouchScreen", "Gyro", "SteeringWheel", "Joystick"};
}

bool FieldTraits<SteeringInputMode, void>::Parse(const Value& v, SteeringInputMode& out) {
    for (int i = 0; i < 4; ++i) {
        const bool named = v.IsString() && v.AsString() == names[i];
        // Compared without rounding: 2 gives SteeringWheel, while 1.5 or 4 matches nothing and
        // leaves `out` untouched.
        const bool numbered = v.IsNumber() && v.AsNumber() == i;
        if (named || numbered) {
            out = static_cast<SteeringInputMode>(i);
            return true;
        }
    }
    return false;
}

bool FieldTraits<SteeringInputMode, void>::Read(const Value& v, SteeringInputMode& out, const ResolveContext&,
                                                std::string& error) {
    if (Parse(v, out)) return true;
    return FieldDetail::Mismatch(v, Name(), error);
}
