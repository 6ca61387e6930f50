/*
 * Runs MinutesSeconds over a table: seconds are rounded to tenths before minutes are split off, so
 * 59.97 gives "1:00.0", not "0:60.0".
 */
#include "autoplay/TimeText.h"

#include <gtest/gtest.h>

TEST(TimeTextTest, MinutesAndTenthsRoundedOnceSoSixtySecondsCarry) {
    const struct {
        double seconds;
        const char* text;
    } cases[] = {
        {0.0, "0:00.0"},   {5.04, "0:05.0"},     {65.6, "1:05.6"},    {59.94, "0:59.9"},
        {59.97, "1:00.0"}, {1259.96, "21:00.0"}, {3600.0, "60:00.0"}, {-0.2, "0:00.0"},
    };
    for (const auto& c : cases) EXPECT_EQ(MinutesSeconds(c.seconds), c.text) << c.seconds;
}
