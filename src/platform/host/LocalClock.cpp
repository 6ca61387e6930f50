/*
 * Keeps local time as one number, the seconds from 1970-01-01 00:00 on the local wall clock, and
 * converts it to and from calendar fields and text. Now follows the system clock until Set or
 * Advance fixes a moment; from then on it runs with the engine's unscaled time. Both text parsers
 * fill a CivilTime and end in Finish, which writes the result only if everything checks out.
 */
#include "LocalClock.h"

#include "engine/Clock.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>

namespace {
// Days since 1970-01-01 of a proleptic Gregorian date, and back (H. Hinnant's algorithms).
long DaysFromCivil(long y, int m, int d) {
    // January and February count as months of the year before, which puts the leap day at the
    // year's end. 1970-01-01 becomes year 1969, day 306, and the result is 0.
    y -= m <= 2;
    // Division truncates toward zero, so negative years are shifted first to round down.
    const long era = (y >= 0 ? y : y - 399) / 400;
    const long yoe = y - era * 400;
    const long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

void CivilFromDays(long z, int& y, int& m, int& d) {
    z += 719468;
    const long era = (z >= 0 ? z : z - 146096) / 146097;
    const long doe = z - era * 146097;
    const long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    // Months count from March here: 0 is March, 10 is January and 11 is February, which belong to
    // the next calendar year.
    const long mp = (5 * doy + 2) / 153;
    d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    y = static_cast<int>(yoe + era * 400 + (m <= 2));
}

bool Valid(const CivilTime& c) {
    if (c.year < 1 || c.year > 9999 || c.month < 1 || c.month > 12 || c.day < 1 || c.hour < 0 || c.hour > 23 ||
        c.minute < 0 || c.minute > 59 || c.second < 0 || c.second > 59) {
        return false;
    }
    // A day past the month's end would roll over into the next month.
    int y, m, d;
    // The round trip exposes such days: 2023-02-30 comes back as March 2, so the month differs.
    CivilFromDays(DaysFromCivil(c.year, c.month, c.day), y, m, d);
    return m == c.month && d == c.day;
}

bool Finish(const CivilTime& c, int used, std::string_view text, double& out) {
    // `used` is the count of characters scanned; trailing text makes it fall short of the size.
    if (used != static_cast<int>(text.size()) || !Valid(c)) return false;
    out = LocalClock::FromCivil(c);
    return true;
}
}  // namespace

double LocalClock::Now() const {
    if (fixed) return base + (engineClock.unscaledTime - anchor);
    // Seconds and nanoseconds apart: a count of nanoseconds in 64 bits ends in 2262.
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return FromSystem(now.tv_sec, now.tv_nsec);
}

// The result counts wall-clock time with no zone attached, so it jumps when daylight saving starts
// or ends.
double LocalClock::FromSystem(long long seconds, long nanoseconds) {
    std::tm local{};
    const auto whole = static_cast<std::time_t>(seconds);
    // The conversion fails when the year does not fit in `tm`; the nearer end of the range stands
    // in.
    if (!localtime_r(&whole, &local)) return seconds < 0 ? earliest : latest;
    const CivilTime civil{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                          local.tm_hour,        local.tm_min,     local.tm_sec};
    return std::clamp(FromCivil(civil) + nanoseconds * 1e-9, earliest, latest);
}

// Stores the moment with the engine time it was set at: set to 1000 at engine time 5, the clock
// reads 1003 at engine time 8.
void LocalClock::Set(double localSeconds) {
    fixed = true;
    base = localSeconds;
    anchor = engineClock.unscaledTime;
}

// Also leaves the system clock for good, even if Set was never called.
void LocalClock::Advance(double seconds) { Set(Now() + seconds); }

CivilTime LocalClock::ToCivil(double localSeconds) {
    // Held within years 1 to 9999: every date shown or stored has four digits.
    const double held = std::isnan(localSeconds) ? earliest : std::clamp(localSeconds, earliest, latest);
    // Rounding down matters before 1970: -0.5 becomes -1, then day -1 with 86399 seconds left,
    // which is 1969-12-31 23:59:59.
    const long whole = static_cast<long>(std::floor(held));
    long days = whole / 86400;
    long rest = whole % 86400;
    if (rest < 0) {
        rest += 86400;
        --days;
    }
    CivilTime c;
    CivilFromDays(days, c.year, c.month, c.day);
    c.hour = static_cast<int>(rest / 3600);
    c.minute = static_cast<int>(rest / 60 % 60);
    c.second = static_cast<int>(rest % 60);
    return c;
}

double LocalClock::FromCivil(const CivilTime& c) {
    return static_cast<double>(DaysFromCivil(c.year, c.month, c.day)) * 86400.0 + c.hour * 3600.0 + c.minute * 60.0 +
           c.second;
}

bool LocalClock::ParseIso(std::string_view text, double& localSeconds) {
    const std::string s(text);
    CivilTime c;
    char separator = 0;
    int used = 0;
    if (std::sscanf(s.c_str(), "%4d-%2d-%2d%c%2d:%2d:%2d%n", &c.year, &c.month, &c.day, &separator, &c.hour, &c.minute,
                    &c.second, &used) != 7 ||
        (separator != 'T' && separator != ' ')) {
        return false;
    }
    return Finish(c, used, text, localSeconds);
}

std::string LocalClock::ToIso(double localSeconds) {
    const CivilTime c = ToCivil(localSeconds);
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d", c.year, c.month, c.day, c.hour, c.minute,
                  c.second);
    return text;
}

std::string LocalClock::DateTimeText(double localSeconds) {
    const CivilTime c = ToCivil(localSeconds);
    // Hours 0 and 12 both show as 12; AM or PM tells them apart.
    const int hour12 = c.hour % 12 == 0 ? 12 : c.hour % 12;
    char text[40];
    std::snprintf(text, sizeof text, "%d/%d/%d %d:%02d:%02d %s", c.month, c.day, c.year, hour12, c.minute, c.second,
                  c.hour < 12 ? "AM" : "PM");
    return text;
}

bool LocalClock::ParseDateTimeText(std::string_view text, double& localSeconds) {
    if (ParseIso(text, localSeconds)) return true;
    const std::string s(text);
    CivilTime c;
    char half[3] = {};
    int used = 0;
    // `used` stays 0 if the final M is missing, although seven fields were read, and Finish then
    // refuses the text.
    if (std::sscanf(s.c_str(), "%2d/%2d/%4d %2d:%2d:%2d %2[AP]M%n", &c.month, &c.day, &c.year, &c.hour, &c.minute,
                    &c.second, half, &used) != 7 ||
        c.hour < 1 || c.hour > 12) {
        return false;
    }
    // 12 wraps to 0 before the half day is added: 12 AM gives 0, 12 PM gives 12 and 3 PM gives 15.
    c.hour = c.hour % 12 + (half[0] == 'P' ? 12 : 0);
    return Finish(c, used, text, localSeconds);
}
