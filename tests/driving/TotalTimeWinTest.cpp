/*
 * Checks the tally on the mission-complete screen: three rewards, their sum, the coins that fly to
 * the gold counter and the storing of the new balance. The fixture prepares the timer and the
 * player's results, Win raises the outcome flag and shows the screen, and RunTo moves on to a
 * frame counted from then. The tally waits in game time but runs in real time once begun. The
 * balance is read well before it is stored, so gold that arrives in between must survive, and a
 * purse at the int32_t limit must not overflow.
 */
#include "DrivingFixture.h"
#include "audio/AudioPlayer.h"
#include "core/LevelManager.h"
#include "driving/CoinMover.h"
#include "driving/PlayerSelection.h"
#include "driving/Timer.h"
#include "driving/TotalTime.h"
#include "physics/RigidBody.h"
#include "ui/Canvas.h"
#include "ui/Text.h"

#include <cstdint>
#include <string>

namespace {
// The mission-complete screen at 100 frames a second. The mission took 1 min 30 s of
// 5 min (03:30 left), the top speed was 28 km/h and two stops paid 60 task points.
class TotalTimeWinTest : public DrivingTest {
protected:
    TotalTimeWinTest() : DrivingTest({{"Gold", 500}}) {
        engine.SetFixedFrameRate(100);
        Object("/Road/Barrier").SetActive(false);
        Object("/Road/Lake").SetActive(false);
        engine.Frame();
        Timer& timer = Get<Timer>("/Timer");
        timer.StartTimer(300);
        // One more frame leaves 210.49 s, shown as 03:30, so the time taken comes to 300 - 210 =
        // 90 s.
        timer.timeLeft = 210.5f;
        engine.Frame();
        // Stopped so that the countdown cannot alter the time taken or end the game while the
        // tally runs.
        timer.stop = true;
        player.maxSpeed = 28.0f;
        player.completedTask = 60;
    }
    // The flag goes up before the screen is shown, so the screen's first frame already finds a
    // win. No frame is run here, which makes that first frame number 1.
    void Win() {
        Get<LevelManager>("/Level").GameWin(true);
        Object("/Canvas/Win").SetActive(true);
        shownAt = engine.clock.frameCount;
    }
    // Runs on to `frames` frames after the screen was shown.
    void RunTo(long frames) { engine.RunFrames(static_cast<int>(shownAt + frames - engine.clock.frameCount)); }
    // std::stoi throws on an empty text, so a path may be read only after the tally has written a
    // number there.
    int Number(const char* path) { return std::stoi(Get<Text>(path).text); }
    size_t Coins() { return Object("/Canvas/Win/GoldImg").children().size(); }

    PlayerSelection& player = Get<PlayerSelection>("/Trucks");
    TotalTime& tally = Get<TotalTime>("/Canvas/Win");
    long shownAt = 0;
};

// The tally starts 3 s of game time after the screen's first frame (frame 1).
constexpr long tallyAt = 1 + 300;
}  // namespace

TEST_F(TotalTimeWinTest, ThreeRewardsOneAfterAnotherThenTheSumStoredWithAShowerOfCoins) {
    Win();
    RunTo(1);
    EXPECT_EQ(Get<Text>("/Canvas/Win/Coins").text, "500");
    RunTo(tallyAt - 1);
    EXPECT_EQ(Get<Text>("/Canvas/Win/Minutes").text, "");
    RunTo(tallyAt);
    EXPECT_FLOAT_EQ(Get<Timer>("/Timer").m, 1.0f);  // the count-up of the time taken began

    // At 28 km/h the speed reward is drawn from the range 100 to 199, so only its bounds can be
    // checked. The task reward is the fixed 60 points.
    RunTo(tallyAt + 50);
    const int speed = Number("/Canvas/Win/SpeedReward");
    EXPECT_GE(speed, 100);
    EXPECT_LT(speed, 199);
    EXPECT_EQ(Number("/Canvas/Win/TaskReward"), 60);
    EXPECT_EQ(Get<Text>("/Canvas/Win/TimeReward").text, "");
    RunTo(tallyAt + 100);
    const int time = Number("/Canvas/Win/TimeReward");
    EXPECT_GE(time, 100);
    EXPECT_LT(time, 199);
    RunTo(tallyAt + 101);
    // The sum appears one frame after the time reward, and the looping sound is on by then.
    const int total = Number("/Canvas/Win/Total");
    EXPECT_EQ(total, time + speed + 60);
    AudioPlayer& sound = Get<AudioPlayer>("/Canvas/Win");
    EXPECT_TRUE(sound.isPlaying());
    EXPECT_TRUE(sound.loop);

    // A coin comes every 0.1 s from frame 110 of the tally, so the tenth is there at 200 and the
    // eleventh at 210, the same frame that stores the gold and shows the buttons.
    RunTo(tallyAt + 209);
    EXPECT_EQ(Coins(), 10u);
    EXPECT_EQ(PlayerPrefs::GetInt(engine, "Gold"), 500);
    EXPECT_FALSE(Shown("/Canvas/Win/Buttons"));
    RunTo(tallyAt + 210);  // 2.1 s after the tally started
    EXPECT_EQ(Coins(), 11u);
    EXPECT_EQ(PlayerPrefs::GetInt(engine, "Gold"), 500 + total);
    EXPECT_EQ(Number("/Canvas/Win/Coins"), 500 + total);
    EXPECT_EQ(tally.totalGold, 500 + total);
    EXPECT_TRUE(Shown("/Canvas/Win/Buttons"));
    EXPECT_FALSE(sound.isPlaying());
    EXPECT_FALSE(sound.loop);
    RunTo(tallyAt + 1000);
    EXPECT_EQ(PlayerPrefs::GetInt(engine, "Gold"), 500 + total);  // once
}

TEST_F(TotalTimeWinTest, AWinOnAPurseAtTheLimitLeavesItThereWithoutWrappingRound) {
    PlayerPrefs::SetInt(engine, "Gold", INT32_MAX);
    Win();
    RunTo(tallyAt + 101);
    // With a reward above 0, a plain int32_t sum would overflow here. The limit is already applied
    // to totalGold at this point, about a second before the store at tallyAt + 210.
    ASSERT_GT(Number("/Canvas/Win/Total"), 0);
    EXPECT_EQ(tally.totalGold, INT32_MAX);  // the sum about to be stored
    RunTo(tallyAt + 1000);
    EXPECT_EQ(PlayerPrefs::GetInt(engine, "Gold"), INT32_MAX);
    EXPECT_EQ(tally.totalGold, INT32_MAX);
    EXPECT_EQ(Get<Text>("/Canvas/Win/Coins").text, "2147483647");
}

TEST_F(TotalTimeWinTest, CoinsAppearAtThePlacementAndFlyToTheGoldCounter) {
    Win();
    RunTo(tallyAt + 111);
    ASSERT_EQ(Coins(), 1u);
    // Read while there is just one coin, so this pointer is the first coin and can be followed to
    // the end of its flight.
    GameObject* coin = tally.coin_Clone.Get();
    ASSERT_NE(coin, nullptr);
    EXPECT_EQ(coin->parent(), &Object("/Canvas/Win/GoldImg"));
    const glm::vec3 target = Object("/Canvas/GoldCounter").transform.position();
    const float start = glm::length(target - Object("/Canvas/Win/GoldImg").transform.position());
    // 800 units a second are 8 a frame at this rate; the tolerance allows two frames of flight.
    EXPECT_NEAR(glm::length(target - coin->transform.position()), start, 8.0f * 2);  // at most 800/s
    RunTo(tallyAt + 1000);
    EXPECT_NEAR(glm::length(target - coin->transform.position()), 0.0f, 1e-3);
    EXPECT_EQ(coin->GetComponent<CoinMover>()->destination.Get(), &Object("/Canvas/GoldCounter"));
}

TEST_F(TotalTimeWinTest, BonusPayoutsLandingDuringTheTallyLoseNoGold) {
    player.amountToAdd = 50;
    player.addAmount = 60;
    player.StartSpeedReward(1);
    player.StartCrashReward(1);
    // 150 frames are 1.5 s, past both one-second objectives, so the payouts are already counting
    // when the screen comes up. The speed payout shows 51 values at 0.1 s each and stores about
    // 4.6 s after Win, between the tally's start at 3.01 s and its store at 5.11 s.
    for (int i = 0; i < 150; ++i) {
        Get<RigidBody>("/Trucks/Truck0").SetVelocity({0.0f, 0.0f, 40.5f / 3.6f});
        engine.Frame();
    }
    ASSERT_FALSE(player.useTimeReward);
    ASSERT_FALSE(player.useCrashReward);
    Win();  // both payouts store about 4.6 s from now: after the tally read the balance, before it stores
    RunTo(tallyAt + 1000);
    const int total = Number("/Canvas/Win/Total");
    // Storing the balance read at the start plus the total would drop the payout that landed in
    // between, so the tally's store has to add to the current gold.
    EXPECT_EQ(PlayerPrefs::GetInt(engine, "Gold"), 500 + 50 + 60 + total);
}

TEST_F(TotalTimeWinTest, RewardRangesByMinutesTakenAndTopSpeed) {
    using Range = std::pair<int32_t, int32_t>;
    // The minutes sit on both sides of each change of range: up to 2, from 3 to 5, from 6 to 8,
    // and 9. The fixture's one whole minute falls in the first.
    for (auto [minutes, range] : {std::pair{0.0f, Range{100, 199}},
                                  {2.0f, {100, 199}},
                                  {3.0f, {80, 139}},
                                  {5.0f, {80, 139}},
                                  {6.0f, {60, 79}},
                                  {8.0f, {60, 79}},
                                  {9.0f, {50, 74}}}) {
        EXPECT_EQ(TotalTime::TimeRewardRange(minutes), range) << minutes << " min";
    }
    // The best range is for 10 to 20 km/h; 9 and 31 get the same low one, and the fixture's 28
    // falls in 100 to 199.
    for (auto [kmh, range] : {std::pair{9, Range{60, 99}},
                              {10, {150, 199}},
                              {20, {150, 199}},
                              {21, {100, 199}},
                              {30, {100, 199}},
                              {31, {60, 99}},
                              {120, {60, 99}}}) {
        EXPECT_EQ(TotalTime::SpeedRewardRange(kmh), range) << kmh << " km/h";
    }
}

TEST_F(TotalTimeWinTest, ATallyWaitsOutAPauseBeforeItStartsButNotOnceItRuns) {
    Win();
    engine.clock.timeScale = 0.0f;
    RunTo(1000);
    EXPECT_EQ(Get<Text>("/Canvas/Win/Total").text, "");  // its 3 s are game time
    engine.clock.timeScale = 1.0f;
    RunTo(1000 + 300);
    engine.clock.timeScale = 0.0f;
    // The tally began at frame 1300 and needs 2.1 s, so in real time it is done by frame 1510,
    // although game time is stopped.
    RunTo(1000 + 300 + 300);
    EXPECT_TRUE(Shown("/Canvas/Win/Buttons"));
}

TEST_F(TotalTimeWinTest, ChangeCanvasModeAndDestroyAllClones) {
    tally.ChangeCanvasMode();
    EXPECT_EQ(Get<Canvas>("/Canvas").renderMode, Canvas::RenderMode::Camera);
    // Both markers get the tag that DestroyAllClones is expected to clear, so /Markers should end
    // up with no children.
    Object("/Markers/Start").tag = "TrafficAIVehicle";
    Object("/Markers/BeforeLake").tag = "TrafficAIVehicle";
    tally.DestroyAllClones();
    // A frame is run before counting, so the test also holds if objects are removed only at the
    // end of a frame.
    engine.Frame();
    EXPECT_EQ(engine.FindByPath("/Markers")->children().size(), 0u);
}
