#include "DeviceTilt.h"

#include <algorithm>
#include <cmath>

void DeviceTilt::Report(float degrees) {
    if (!std::isfinite(degrees)) return;  // a sensor that lost its reading says nothing
    seen = true;
    value = std::clamp(degrees / 45.0f, -1.0f, 1.0f);
}
