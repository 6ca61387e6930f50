#include "DrivingFixture.h"
#include "core/LevelManager.h"
#include "driving/TotalTime.h"
#include "ui/Text.h"

namespace {
// The mission-failed screen at 100 frames a second: the tally's 0.01 s and 0.05 s
// steps are whole frames. `Lose` shows the screen as the game end does.
class TotalTimeLossTest : public DrivingTest {
protected:
    explicit TotalTimeLossTest(int32_t gold = 0) : DrivingTest({{"Gold", gold}}) {
        engine.SetFixedFrameRate(100);
        engine.Frame();
    }
    void Lose() {
        Get<LevelManager>("/Level").GameOver(true);
        Object("/Canvas/Over").SetActive(true);
        shownAt = engine.clock.frameCount;
        engine.Frame();  // the screen starts
    }
    Text& coins() { return Get<Text>("/Canvas/Over/Coins"); }
    long shownAt = 0;

    // Runs on to `frames` frames after the screen came up; the balance shown then.
    std::string ShownAt(long frames) {
        engine.RunFrames(static_cast<int>(shownAt + frames - engine.clock.frameCount));
        return coins().text;
    }
};

// Frames are counted from the one that showed the screen; the screen starts one
// frame later, waits 1.5 s + 3 s of real time, then counts one value a step.
struct LossCase {
    int32_t gold;
    long firstStep;             // frame of the first counted value
    std::string first, second;  // the first two values counted
    int stepFrames;             // 0.01 s or 0.05 s
    long lastStep;              // frame of the last step: the balance settles there
    int32_t stored;
};

class LossDeduction : public TotalTimeLossTest, public ::testing::WithParamInterface<LossCase> {
protected:
    LossDeduction() : TotalTimeLossTest(GetParam().gold) {}
};
}  // namespace

TEST_P(LossDeduction, CountsTheBalanceDownThenStoresItAndShowsTheButtons) {
    const LossCase& c = GetParam();
    Lose();
    EXPECT_EQ(coins().text, std::to_string(c.gold));
    EXPECT_EQ(ShownAt(c.firstStep - 1), std::to_string(c.gold));
    EXPECT_EQ(ShownAt(c.firstStep), c.first);
    EXPECT_EQ(ShownAt(c.firstStep + c.stepFrames), c.second);
    EXPECT_EQ(PlayerPrefs::GetInt(engine, "Gold"), c.gold);  // stored only at the end
    ShownAt(c.lastStep - 1);
    EXPECT_FALSE(Shown("/Canvas/Over/Buttons"));
    EXPECT_EQ(ShownAt(c.lastStep), std::to_string(c.stored));
    EXPECT_EQ(PlayerPrefs::GetInt(engine, "Gold"), c.stored);
    EXPECT_TRUE(Shown("/Canvas/Over/Buttons"));
}

// 250: 150, 151 ... 249 at 0.01 s steps, then 150. 40: 40, 39 ... 0 at 0.05 s steps.
INSTANTIATE_TEST_SUITE_P(TotalTime, LossDeduction,
                         ::testing::Values(LossCase{250, 452, "150", "151", 1, 551, 150},
                                           LossCase{100, 452, "0", "1", 1, 551, 0},
                                           LossCase{40, 456, "40", "39", 5, 656, 0},
                                           LossCase{99, 456, "99", "98", 5, 951, 0}));

TEST_F(TotalTimeLossTest, WithNoGoldTheButtonsComeFourAndAHalfSecondsAfterTheScreen) {
    PlayerPrefs::DeleteKey(engine, "Gold");  // never written
    Lose();
    engine.RunFrames(449);
    EXPECT_FALSE(Shown("/Canvas/Over/Buttons"));
    engine.Frame();
    EXPECT_TRUE(Shown("/Canvas/Over/Buttons"));
    EXPECT_FALSE(PlayerPrefs::HasKey(engine, "Gold"));  // nothing stored
    EXPECT_EQ(coins().text, "0");
}

TEST_F(TotalTimeLossTest, DeductionRunsOnThroughAPauseAndWritesTheLogLines) {
    PlayerPrefs::SetInt(engine, "Gold", 120);
    Lose();
    engine.clock.timeScale = 0.0f;
    engine.RunFrames(700);
    EXPECT_EQ(PlayerPrefs::GetInt(engine, "Gold"), 20);
    EXPECT_EQ(LogCount("Working"), 101);
}

TEST_F(TotalTimeLossTest, GoldEarnedDuringTheCountIsKept) {
    PlayerPrefs::SetInt(engine, "Gold", 300);
    Lose();
    engine.RunFrames(500);                                                          // counting
    PlayerPrefs::SetInt(engine, "Gold", PlayerPrefs::GetInt(engine, "Gold") + 50);  // a bonus payout lands
    engine.RunFrames(200);
    EXPECT_EQ(PlayerPrefs::GetInt(engine, "Gold"), 250);
}

TEST_F(TotalTimeLossTest, WithoutAnOutcomeTheScreenOnlyShowsTheBalance) {
    PlayerPrefs::SetInt(engine, "Gold", 75);
    Object("/Canvas/Over").SetActive(true);
    engine.RunFrames(1000);
    EXPECT_EQ(coins().text, "75");
    EXPECT_FALSE(Shown("/Canvas/Over/Buttons"));
    EXPECT_EQ(PlayerPrefs::GetInt(engine, "Gold"), 75);
}

TEST_F(TotalTimeLossTest, MissingButtonsAreReportedAndTheGoldIsStillTaken) {
    PlayerPrefs::SetInt(engine, "Gold", 30);
    Get<TotalTime>("/Canvas/Over").buttons = nullptr;
    Lose();
    engine.RunFrames(1000);
    EXPECT_EQ(PlayerPrefs::GetInt(engine, "Gold"), 0);
    EXPECT_EQ(LogCount("TotalTime: buttons is absent"), 1);
}
