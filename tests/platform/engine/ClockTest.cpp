/*
 * Checks that no time scale can make the clock stall or run away. The first two tests use a Clock
 * alone: one asks which scales count as valid, the other sets bad ones directly and looks at what
 * Advance makes of them. The last drives a whole engine into more fixed steps than a frame may
 * run, then returns to normal speed to see that no debt was kept.
 */
#include "Recorder.h"
#include "engine/DevLog.h"

#include <cmath>
#include <limits>

// Both ends belong to the range. NaN needs its own case because each comparison with it is false,
// so a test for "below 0 or above 100" would let it through.
TEST(ClockTest, ATimeScaleIsAFiniteNumberFromZeroToAHundred) {
    const struct {
        double scale;
        bool valid;
    } cases[] = {
        {0, true},
        {0.5, true},
        {1, true},
        {100, true},
        {100.01, false},
        {-0.1, false},
        {1e6, false},
        {1e300, false},
        {std::numeric_limits<double>::infinity(), false},
        {std::numeric_limits<double>::quiet_NaN(), false},
    };
    for (const auto& c : cases) EXPECT_EQ(Clock::ValidTimeScale(c.scale), c.valid) << c.scale;
}

TEST(ClockTest, AScaleOutOfRangeSetByCodeRunsAtTheNearestEndAndNeverRunsAway) {
    const struct {
        float scale;
        float used;
    } cases[] = {
        {std::numeric_limits<float>::infinity(), Clock::maxTimeScale},
        {1e30f, Clock::maxTimeScale},
        {-5.0f, 0.0f},
        {std::numeric_limits<float>::quiet_NaN(), 0.0f},
    };
    for (const auto& c : cases) {
        // A new clock for each case, so that time added up under one scale cannot affect the next.
        Clock clock;
        clock.timeScale = c.scale;
        const int steps = clock.Advance(1.0f / 60.0f);
        EXPECT_LE(steps, Clock::maxFixedStepsPerFrame) << c.scale;
        // With a scale of 1e30 the frame lasts 100 / 60 = 1.67 s of game time; with -5 or NaN it
        // lasts 0 s.
        EXPECT_FLOAT_EQ(clock.frameTime, c.used / 60.0f) << c.scale;
        EXPECT_TRUE(std::isfinite(clock.time)) << c.scale;
    }
}

TEST_F(EngineTest, CatchUpStepsAreCappedPerFrameAndTheLostTimeIsReportedOnce) {
    Recorder* r = Record(scene.CreateObject("R"), "R");
    engine.RunFrames(1);
    // Lines logged before this point would otherwise count towards the single report expected
    // below.
    DevLog::ClearLines();
    engine.clock.timeScale = 10.0f;
    engine.frameSource = [] { return 1.0f / 3.0f; };  // 3.33 s of game time a frame: 166 steps owed
    const int before = r->fixedUpdates;
    engine.Frame();
    EXPECT_EQ(r->fixedUpdates - before, Clock::maxFixedStepsPerFrame);
    EXPECT_NEAR(engine.clock.frameTime, 10.0f / 3.0f, 1e-5f) << "game time itself is not held back";
    engine.Frame();
    EXPECT_EQ(r->fixedUpdates - before, 2 * Clock::maxFixedStepsPerFrame) << "nothing carried over to snowball";
    EXPECT_EQ(DevLog::CountLines("Fixed steps fell behind"), 1);

    engine.clock.timeScale = 1.0f;
    engine.SetFixedFrameRate(50.0f);
    const int steady = r->fixedUpdates;
    engine.RunFrames(5);
    // At 50 frames a second a frame is 0.02 s, just one fixed step. Had the two slow frames left
    // steps owing, more than five would run here.
    EXPECT_EQ(r->fixedUpdates - steady, 5) << "back to one step a frame";
}
