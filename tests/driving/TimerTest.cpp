/*
 * Checks the mission timer: its countdown, the game end it starts when the time runs out, and the
 * count-up of the time taken on the result screens. Frame lengths are fixed so that each change
 * can be pinned to a frame. StartTimer sets the countdown going, and the first frame below zero
 * stops it and leads through a fade to the game-over screen. CountTime works from totalTime and
 * the minutes and seconds last shown, while the outcome flags in LevelManager choose the screen it
 * writes to.
 */
#include "DrivingFixture.h"
#include "audio/AudioPlayer.h"
#include "core/AllStuff.h"
#include "core/GameController.h"
#include "core/LevelManager.h"
#include "driving/Timer.h"
#include "ui/Image.h"
#include "ui/Text.h"

#include <cmath>
#include <limits>

namespace {
class TimerTest : public DrivingTest {
protected:
    // A sixty-fourth is an exact binary fraction, so taking it off again and again reaches exactly
    // 0, and the tests can tell 0 from below 0.
    TimerTest() {
        engine.SetFixedFrameRate(64);  // 1/64 s frames add up exactly
        engine.Frame();                // everything has started
    }
    // Bound after the base class is constructed and before the constructor body runs, so the base
    // must already have built the scene.
    Timer& timer = Get<Timer>("/Timer");
    std::string Countdown() { return Get<Text>("/Canvas/Driving/TimerText").text; }
    LevelManager& levels = Get<LevelManager>("/Level");
};
}  // namespace

TEST_F(TimerTest, RegistersWhenItStartsAndWaitsForStartTimer) {
    EXPECT_EQ(GameController::Instance(engine).ref_Timer.Get(), &timer);
    EXPECT_TRUE(timer.stop);
    engine.RunFrames(10);
    EXPECT_FLOAT_EQ(timer.timeLeft, 300.0f);
    EXPECT_EQ(Countdown(), "");
}

TEST_F(TimerTest, CountdownTextsFromTheFirstFrameToTheTimeOut) {
    timer.StartTimer(125);
    EXPECT_FLOAT_EQ(timer.totalTime, 125.0f);
    engine.Frame();
    EXPECT_EQ(Countdown(), "02:04");  // the first frame's time is already taken off
    EXPECT_EQ(timer.totalMinutes, 2);
    EXPECT_EQ(timer.totalSecond, 4);
    // Together with the first frame this makes 66 s: 125 - 66 = 59 left.
    engine.RunFrames(66 * 64 - 1);
    EXPECT_EQ(Countdown(), "00:59");
    engine.RunFrames(59 * 64 - 1);  // 1/64 s left
    EXPECT_EQ(Countdown(), "00:00");
    engine.Frame();  // exactly 0 left: not yet run out
    EXPECT_FALSE(timer.stop);
    EXPECT_EQ(LogCount("Game Over"), 0);
    engine.Frame();  // below 0
    EXPECT_TRUE(timer.stop);
    EXPECT_EQ(Countdown(), "00:00");
    EXPECT_EQ(LogCount("Game Over"), 1);
    EXPECT_FALSE(Shown("/Canvas/Driving/Controls"));
    EXPECT_FALSE(Shown("/Canvas/Driving/MiniMap"));
    engine.RunFrames(600);
    EXPECT_EQ(Countdown(), "00:00");
    EXPECT_EQ(LogCount("Game Over"), 1);  // the game end starts once
}

TEST_F(TimerTest, TimeOutEndsTheMissionUnderTheFadeAfterOnePointTwoSeconds) {
    timer.StartTimer(0.5f);
    engine.RunFrames(33);  // the first frame below 0
    ASSERT_TRUE(timer.stop);
    Image& cover = Get<Image>("/Fader");
    engine.RunFrames(76);  // 1.2 s of game time is 76.8 frames
    EXPECT_FALSE(levels.GameOver());
    // The cover is opaque one frame before the outcome is set, so the change of screens happens
    // out of sight.
    EXPECT_FLOAT_EQ(cover.color.a, 1.0f);
    engine.Frame();
    EXPECT_TRUE(levels.GameOver());
    EXPECT_FALSE(levels.GameWin());
    EXPECT_EQ(LogCount("GameOver"), 1);
    EXPECT_TRUE(Shown("/Canvas/Over"));
    EXPECT_FALSE(Shown("/Missions/Mission0"));
    AudioPlayer& music = Get<AudioPlayer>("/Sound");
    EXPECT_EQ(music.clip, Get<AllStuff>("/Stuff").gameLoseClip);
    EXPECT_TRUE(music.isPlaying());
    EXPECT_FALSE(music.loop);
    engine.RunFrames(2 * 64 + 2);
    EXPECT_FLOAT_EQ(cover.color.a, 0.0f);
    EXPECT_FALSE(cover.enabled());
}

TEST_F(TimerTest, PauseFreezesTheCountdownAndItsGameEnd) {
    timer.StartTimer(10);
    engine.RunFrames(64);
    const std::string before = Countdown();
    engine.clock.timeScale = 0.0f;
    engine.RunFrames(64 * 20);
    EXPECT_EQ(Countdown(), before);
    EXPECT_FALSE(timer.stop);
    engine.clock.timeScale = 1.0f;
    // One of the ten seconds is already used, so the 577th of these 640 frames goes below 0. The
    // other 63 are 0.98 s, less than the 1.2 s delay, which leaves the game end pending when the
    // second pause begins.
    engine.RunFrames(64 * 10);
    EXPECT_TRUE(timer.stop);
    engine.clock.timeScale = 0.0f;
    engine.RunFrames(64 * 5);
    EXPECT_FALSE(levels.GameOver());  // its 1.2 s are game time
}

TEST_F(TimerTest, CountUpOfAThreeHundredSecondMissionWonWithThreeTwentyLeft) {
    engine.SetFixedFrameRate(100);  // 0.05 s and 0.1 s are whole frames
    timer.StartTimer(300);
    engine.Frame();
    // One frame later 200.49 s are left. The time taken is worked out from the 200 s on display:
    // 300 - 200 = 100 s, or 1 min 40 s. Using 200.49 would give 99.51 s and end the seconds at 39.
    timer.timeLeft = 200.5f;  // shows 03:20
    engine.Frame();
    ASSERT_EQ(Countdown(), "03:20");
    timer.stop = true;
    levels.GameWin(true);

    Text& minutesText = Get<Text>("/Canvas/Win/Minutes");
    Text& secondsText = Get<Text>("/Canvas/Win/Seconds");
    AudioPlayer& ticking = Get<AudioPlayer>("/Timer");
    const long start = engine.clock.frameCount;
    timer.CountTime();
    EXPECT_FLOAT_EQ(timer.m, 1.0f);
    EXPECT_FLOAT_EQ(timer.s, 40.0f);
    EXPECT_TRUE(ticking.isPlaying());
    EXPECT_TRUE(ticking.loop);

    // The minutes run from 0 up to m, one value every 0.05 s, which is 5 frames.
    Writes minutes = Record(minutesText, 10);
    EXPECT_EQ(minutes, (Writes{{start + 5, "0 0 :"}, {start + 10, "0 1 :"}}));
    // Counting 0 to 40 makes 41 writes, 10 frames apart, the first one 0.1 s after the last
    // minute: start + 20 + 40 * 10 = start + 420.
    Writes seconds = Record(secondsText, 41 * 10 + 20);
    ASSERT_EQ(seconds.size(), 41u);
    EXPECT_EQ(seconds.front(), (std::pair<long, std::string>{start + 20, "00"}));
    // Values below ten get a leading zero, those from ten on a leading space.
    EXPECT_EQ(seconds[9].second, "09");
    EXPECT_EQ(seconds[10].second, " 10");
    EXPECT_EQ(seconds.back(), (std::pair<long, std::string>{start + 420, " 40"}));
    EXPECT_EQ(Get<Text>("/Canvas/Over/Minutes").text, "");
    EXPECT_FALSE(ticking.isPlaying());
    EXPECT_FALSE(ticking.loop);
}

TEST_F(TimerTest, CountUpWritesTheScreenTheOutcomeFlagsNameAtEachWrite) {
    engine.SetFixedFrameRate(100);
    timer.totalTime = 75;  // with 00:00 shown: 1 min 15 s taken
    timer.CountTime();
    // Both minute writes, at frames 5 and 10, fall in this stretch without a flag and are not made
    // up later. The seconds begin at frame 20 and reach 15 at frame 170, after the flag is set.
    engine.RunFrames(10);
    EXPECT_EQ(Get<Text>("/Canvas/Win/Minutes").text, "");  // neither flag: nothing written
    EXPECT_EQ(Get<Text>("/Canvas/Over/Minutes").text, "");
    levels.GameOver(true);
    engine.RunFrames(200);
    EXPECT_EQ(Get<Text>("/Canvas/Over/Seconds").text, " 15");
    EXPECT_EQ(Get<Text>("/Canvas/Over/Minutes").text, "");  // the minute writes were over
    EXPECT_EQ(Get<Text>("/Canvas/Win/Seconds").text, "");
}

TEST_F(TimerTest, MissingTimerTextIsReportedAndTheCountdownGoesOn) {
    timer.timerText = nullptr;
    timer.StartTimer(1);
    // 64 frames use up the second exactly; the 65th takes it below 0.
    engine.RunFrames(65);
    EXPECT_EQ(LogCount("Timer: timerText is absent"), 1);
    EXPECT_TRUE(timer.stop);  // the time still runs out
}

TEST_F(TimerTest, ATimeThatIsNoNumberIsRefusedAndAHugeOneStillCounts) {
    timer.StartTimer(std::numeric_limits<float>::quiet_NaN());
    EXPECT_TRUE(timer.stop);
    EXPECT_EQ(LogCount("Timer: StartTimer needs a number of seconds"), 1);
    // This is about 1.67e10 minutes, more than an int32_t holds, so the minutes shown stop at
    // 2000000000. Only the length of the text is compared, which leaves the seconds open.
    timer.StartTimer(1.0e12f);
    engine.Frame();
    EXPECT_FALSE(timer.stop);
    EXPECT_EQ(Countdown().size(), std::string("2000000000:59").size());
}

TEST_F(TimerTest, AHugeCountdownCountsUpTheTimeItShowedAsTaken) {
    timer.StartTimer(1.0e12f);
    engine.Frame();
    ASSERT_EQ(timer.totalMinutes, 2000000000);
    timer.stop = true;
    timer.CountTime();
    // The capped display is what gets subtracted: 1.0e12 - 1.2e11 leaves 8.8e11 s, about 1.47e10
    // minutes, which m can hold because it is a float.
    const float shown = 2.0e9f * 60.0f + static_cast<float>(timer.totalSecond);
    EXPECT_FLOAT_EQ(timer.m, std::floor((1.0e12f - shown) / 60.0f));
}

TEST_F(TimerTest, APauseHoldsTheCountUp) {
    engine.SetFixedFrameRate(100);
    timer.totalTime = 75;  // with 00:00 shown: 1 min 15 s taken
    levels.GameWin(true);
    timer.CountTime();
    engine.RunFrames(5);
    Text& minutesText = Get<Text>("/Canvas/Win/Minutes");
    ASSERT_EQ(minutesText.text, "0 0 :");
    engine.clock.timeScale = 0.0f;
    engine.RunFrames(1000);
    EXPECT_EQ(minutesText.text, "0 0 :");  // its waits are game time
    EXPECT_EQ(Get<Text>("/Canvas/Win/Seconds").text, "");
    engine.clock.timeScale = 1.0f;
    // Five frames are one 0.05 s step, so the count takes up where it stopped and the 1000 paused
    // frames add nothing.
    engine.RunFrames(5);
    EXPECT_EQ(minutesText.text, "0 1 :");
}
