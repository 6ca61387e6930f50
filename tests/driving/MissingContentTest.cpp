#include "DrivingFixture.h"
#include "core/GameController.h"
#include "core/LevelManager.h"
#include "core/UIFader.h"
#include "driving/GameScreen.h"
#include "driving/PlayerSelection.h"
#include "driving/Timer.h"
#include "driving/TotalTime.h"
#include "driving/Truck_Health.h"
#include "physics/Collider.h"

// A scene whose driving components have none of their content: no texts, images,
// screens, registry entries or truck. Every action reports what it missed, by
// component and field, and the game goes on.
namespace {
class MissingContentTest : public DrivingTest {
protected:
    MissingContentTest() : DrivingTest({{"Gold", 150}}, "tests/fixtures/driving/bare.json") { engine.Frame(); }
};
}  // namespace

TEST_F(MissingContentTest, CreatedAndStartedTheyReportWhatTheyMiss) {
    EXPECT_EQ(LogCount("PlayerSelection: activePlayer"), 1);
    EXPECT_EQ(LogCount("PlayerSelection: v3 is absent"), 1);
    EXPECT_EQ(LogCount("Truck_Health: v3 is absent"), 1);
    EXPECT_EQ(LogCount("Truck_Health: crashImg is absent"), 1);
    EXPECT_EQ(LogCount("GameScreen: coinValue is absent"), 1);
    EXPECT_EQ(LogCount("CoinMover: destination is absent"), 1);
    EXPECT_EQ(LogCount("GameController: ref_LevelManager is absent"), 1);  // the result screen's check
    engine.RunFrames(100);
    EXPECT_EQ(LogCount("PlayerSelection: v3 is absent"), 1);  // not again every frame
}

TEST_F(MissingContentTest, TimeOutGameEndGoesThroughItsStepsAndReportsEachMissingPiece) {
    Timer& timer = Get<Timer>("/Timer");
    timer.StartTimer(0.05f);
    engine.RunFrames(5);
    EXPECT_TRUE(timer.stop);
    EXPECT_EQ(LogCount("Timer: timerText is absent"), 1);
    EXPECT_EQ(LogCount("GameController: ref_AllStuff is absent"), 1);
    EXPECT_EQ(LogCount("UIFader: img is absent"), 1);
    engine.RunFrames(80);
    EXPECT_EQ(LogCount("GameController: ref_AllStuff is absent"), 2);  // no lose music to play either
    EXPECT_EQ(LogCount("GameScreen: gameOverScreen is absent"), 1);
    EXPECT_EQ(LogCount("PlayerSelection: activePlayer is absent"), 1);
    EXPECT_EQ(LogCount("Game Over"), 1);
    EXPECT_EQ(LogCount("GameOver"), 1);  // the sequence ran to its end
    timer.CountTime();
    engine.RunFrames(100);
}

TEST_F(MissingContentTest, WaterContactAndButtonsAndTallyDoNothingHarmful) {
    engine.RunFrames(120);  // past the cooldown
    Get<Truck_Health>("/Truck").OnTriggerEnter(Get<Collider>("/Water"));
    engine.RunFrames(100);
    EXPECT_EQ(LogCount("GameScreen: gameOverScreen is absent"), 1);

    GameScreen& screens = Get<GameScreen>("/Screens");
    for (const char* name : {"Pause", "Resume", "Home", "Later", "Rate", "Restart"}) screens.ButtonInput(name);
    EXPECT_EQ(LogCount("GameScreen: pauseScreen is absent"), 2);
    EXPECT_EQ(engine.clock.timeScale, 1.0f);
    engine.RunFrames(2);

    Get<PlayerSelection>("/Trucks").StartCrashReward(5);
    EXPECT_EQ(LogCount("PlayerSelection: truck_Health is absent"), 1);
    Get<TotalTime>("/Result").ChangeCanvasMode();
    EXPECT_EQ(LogCount("TotalTime: canvasObj is absent"), 1);
}
