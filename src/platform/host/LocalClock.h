#pragma once
#include <string>
#include <string_view>

class Clock;

// A moment of local wall-clock time broken into its calendar parts.
struct CivilTime {
    int year = 1970, month = 1, day = 1;  // month 1-12, day 1-31
    int hour = 0, minute = 0, second = 0;
};

// The device's local clock. Time is counted in local seconds since 1970-01-01 00:00:00
// of the local wall clock (no time zone arithmetic: what the device shows), as a
// double: whole seconds are exact over years 1 to 9999, the range every date of the
// game is held in (the system clock read as seconds, never as 64-bit nanoseconds,
// which end in 2262).
// By default it reads the system clock. Once `Set` (scenario `clock set`, tests), it
// runs from the moment set along the engine's real (unscaled) time, so fixed-frame
// runs see it move exactly with their frames; `Advance` jumps it forward.
class LocalClock {
public:
    explicit LocalClock(const Clock& engineClock) : engineClock(engineClock) {}

    double Now() const;
    CivilTime NowCivil() const { return ToCivil(Now()); }
    // The date-time text of now, as `DateTimeText` writes it.
    std::string NowText() const { return DateTimeText(Now()); }

    void Set(double localSeconds);
    void Advance(double seconds);
    void UseSystemTime() { fixed = false; }
    bool IsSet() const { return fixed; }

    // The first and last moments of the range: 0001-01-01T00:00:00, 9999-12-31T23:59:59.
    static constexpr double earliest = -62135596800.0;
    static constexpr double latest = 253402300799.0;
    // The local time of a system time (seconds and nanoseconds since 1970 UTC), held
    // within the range.
    static double FromSystem(long long seconds, long nanoseconds);
    // Calendar parts of a moment; moments outside the range give its first or last second.
    static CivilTime ToCivil(double localSeconds);
    static double FromCivil(const CivilTime& civil);
    // "2026-12-23T10:00:00" (a space may stand for the T); false when malformed or no such day.
    static bool ParseIso(std::string_view text, double& localSeconds);
    static std::string ToIso(double localSeconds);
    // The general date-time text of the device's culture (en-US): "12/23/2026 10:00:00 AM",
    // whole seconds. `ParseDateTimeText` reads it back (and ISO text too).
    static std::string DateTimeText(double localSeconds);
    static bool ParseDateTimeText(std::string_view text, double& localSeconds);

private:
    const Clock& engineClock;
    bool fixed = false;
    double base = 0.0;    // local seconds at `anchor`
    double anchor = 0.0;  // engine unscaled time when set
};
