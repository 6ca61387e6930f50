/*
 * Checks a device clock that can be set by hand, and its conversions between text and moments. A
 * moment is a double counting seconds of local time; ParseIso and ParseDateTimeText produce one,
 * ToIso and DateTimeText turn it back into text. A set clock runs on with the engine's real time
 * rather than its game time, while an unset one reads the system. The range test switches the
 * process's time zone to UTC while it runs, because FromSystem's result depends on it.
 */
#include "EngineFixture.h"
#include "host/LocalClock.h"

#include <cstdlib>
#include <ctime>

namespace {
// EXPECT is used because ASSERT can only leave a function returning void. A text that does not
// parse fails the test but still returns a number.
double Iso(const char* text) {
    double seconds = 0;
    EXPECT_TRUE(LocalClock::ParseIso(text, seconds)) << text;
    return seconds;
}

using LocalClockTest = EngineFixture;
}  // namespace

TEST_F(LocalClockTest, SetClockRunsWithTheEnginesRealTimeAndAdvances) {
    LocalClock clock(engine.clock);
    clock.Set(Iso("2026-12-23T10:00:00"));
    EXPECT_EQ(clock.NowText(), "12/23/2026 10:00:00 AM");
    engine.clock.timeScale = 0.0f;  // a paused game does not stop the device clock
    // 120 frames at 60 a second make two seconds of real time, which the clock must show although
    // game time stands still.
    engine.RunFrames(120);
    EXPECT_EQ(LocalClock::ToIso(clock.Now()), "2026-12-23T10:00:02");
    // 10:00:02 plus 14 hours is two seconds past midnight on the next day, where the 12-hour text
    // must say 12 AM. The extra half second must not show.
    clock.Advance(14 * 3600 + 0.5);
    EXPECT_EQ(clock.NowText(), "12/24/2026 12:00:02 AM");
    // Eight days on from 24 December crosses both the month and the year.
    clock.Advance(8 * 86400);
    EXPECT_EQ(LocalClock::ToIso(clock.Now()), "2027-01-01T00:00:02");
}

TEST_F(LocalClockTest, DateTimeTextReadsBackToTheSameSecond) {
    struct Case {
        const char* iso;
        const char* text;
    };
    // The cases pick the places where a 12-hour clock or a calendar slips: the hour after
    // midnight, noon, a leap day, and a moment before 1970.
    const std::vector<Case> cases{
        {"2026-12-23T10:00:00", "12/23/2026 10:00:00 AM"}, {"2026-01-05T00:07:09", "1/5/2026 12:07:09 AM"},
        {"2026-06-30T12:00:00", "6/30/2026 12:00:00 PM"},  {"2028-02-29T23:59:59", "2/29/2028 11:59:59 PM"},
        {"1969-12-31T23:00:00", "12/31/1969 11:00:00 PM"},
    };
    for (const Case& c : cases) {
        const double moment = Iso(c.iso);
        EXPECT_EQ(LocalClock::DateTimeText(moment), c.text);
        double back = -1;
        ASSERT_TRUE(LocalClock::ParseDateTimeText(c.text, back)) << c.text;
        EXPECT_EQ(back, moment) << c.text;
        EXPECT_EQ(LocalClock::ToIso(moment), c.iso);
    }
    // Fractions are cut off, not rounded, so 0.9 s past the second still reads as that second.
    EXPECT_EQ(LocalClock::DateTimeText(Iso("2026-12-23T10:00:00") + 0.9), "12/23/2026 10:00:00 AM");
}

TEST_F(LocalClockTest, MalformedOrImpossibleMomentsAreRefused) {
    double out = 0;
    for (const char* text : {"", "2026-02-30T10:00:00", "2026-13-01T00:00:00", "2026-12-23T24:00:00",
                             "2026-12-23T10:00:00Z", "2026-12-23", "tomorrow"}) {
        EXPECT_FALSE(LocalClock::ParseIso(text, out)) << text;
    }
    // The month comes first, so 13/1 has no valid month. A 12-hour clock has no hour 0, and the AM
    // or PM marker is required.
    for (const char* text : {"13/1/2026 10:00:00 AM", "2/30/2026 1:00:00 PM", "12/23/2026 0:00:00 AM",
                             "12/23/2026 10:00:00", "12/23/2026 10:00:00 XM"}) {
        EXPECT_FALSE(LocalClock::ParseDateTimeText(text, out)) << text;
    }
}

TEST_F(LocalClockTest, UnsetClockReadsTheSystemsLocalTime) {
    LocalClock clock(engine.clock);
    EXPECT_FALSE(clock.IsSet());
    EXPECT_GT(LocalClock::ToCivil(clock.Now()).year, 2020);
}

TEST(LocalClockRange, DatesFromYearOneToYear9999KeepEverySecondAndNothingWrapsPast2262) {
    // The system clock as seconds since 1970 UTC, read in UTC here.
    const char* zone = std::getenv("TZ");
    // Copied now, since setenv may invalidate the text that getenv points to. Afterwards zone is
    // only tested for null.
    const std::string saved = zone ? zone : "";
    setenv("TZ", "UTC", 1);
    // Makes the C library take up the changed TZ.
    tzset();
    const struct {
        long long systemSeconds;
        const char* local;
    } moments[] = {
        {0, "1970-01-01T00:00:00"},
        {9223372036LL, "2262-04-11T23:47:16"},   // the last second 64-bit nanoseconds reach
        {9223372037LL, "2262-04-11T23:47:17"},   // ... and the first one past it
        {10413792000LL, "2300-01-01T00:00:00"},  // faketime '@2300-01-01'
        {253402300799LL, "9999-12-31T23:59:59"},
        {-62135596800LL, "0001-01-01T00:00:00"},
    };
    for (const auto& m : moments) {
        const double local = LocalClock::FromSystem(m.systemSeconds, 0);
        EXPECT_EQ(LocalClock::ToIso(local), m.local) << m.systemSeconds;
        double back = 0;
        ASSERT_TRUE(LocalClock::ParseIso(m.local, back));
        // Exact comparison works because whole seconds of this size, about 2.5e11 at most, fit a
        // double without rounding.
        EXPECT_EQ(back, local);
    }
    // Past the range, moments are held at its ends: every date has four digits.
    EXPECT_EQ(LocalClock::ToIso(LocalClock::FromSystem(253402300800LL + 86400 * 400, 0)), "9999-12-31T23:59:59");
    // ToIso holds to the limits by itself, so a moment pushed past them by plain arithmetic still
    // prints as a valid date.
    EXPECT_EQ(LocalClock::ToIso(LocalClock::latest + 24 * 3600.0), "9999-12-31T23:59:59");
    EXPECT_EQ(LocalClock::ToIso(LocalClock::earliest - 1.0), "0001-01-01T00:00:00");
    double out = 0;
    // Parsing refuses a year outside the range instead of moving it to the nearest end.
    EXPECT_FALSE(LocalClock::ParseIso("0000-12-31T00:00:00", out));
    EXPECT_FALSE(LocalClock::ParseIso("10000-01-01T00:00:00", out));
    // A TZ that was not set before is removed again, since a variable with any value is not the
    // same as none.
    if (zone) {
        setenv("TZ", saved.c_str(), 1);
    } else {
        unsetenv("TZ");
    }
    tzset();
}
