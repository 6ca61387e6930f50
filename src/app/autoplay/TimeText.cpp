/*
 * Turns seconds into whole tenths, negatives into zero, then splits them by integer division.
 */
#include "TimeText.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

std::string MinutesSeconds(double seconds) {
    const long long tenths = std::llround(std::max(seconds, 0.0) * 10.0);
    return fmt::format("{}:{:02}.{}", tenths / 600, (tenths % 600) / 10, tenths % 10);
}
