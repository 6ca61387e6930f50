/*
 * Presses the buttons of the driving screens, by scene button or by name through ButtonInput, and
 * checks what follows: visible screens, time scale, stored values and scene loads. Pausing sets
 * the engine's time scale to 0, which holds the timer, the fade and the fuel game end, while
 * payouts on real time continue. Effects on screens and time scale are immediate; scene loads need
 * further frames. Any name counts as a click, known or not.
 */
#include "DrivingFixture.h"
#include "audio/AudioPlayer.h"
#include "core/AllStuff.h"
#include "core/GameController.h"
#include "core/UIFader.h"
#include "driving/GameScreen.h"
#include "driving/PlayerSelection.h"
#include "driving/Timer.h"
#include "host/AppServices.h"
#include "physics/RigidBody.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/Text.h"
#include "vehicle/VehicleController.h"

namespace {
class GameScreenTest : public DrivingTest {
protected:
    // The gold is stored before the base class loads the scene, and the frame then lets the
    // components start and read it.
    GameScreenTest() : DrivingTest({{"Gold", 420}}) { engine.Frame(); }
    // Initialized after the base constructor has loaded the scene and before the first frame runs.
    // It refers to a component of that scene, so it must not be used once another scene has
    // replaced it.
    GameScreen& screens = Get<GameScreen>("/Screens");
    int Clicks() { return Get<AudioPlayer>("/Sound").oneShotCount(); }
};
}  // namespace

TEST_F(GameScreenTest, RegistersAndShowsTheStoredGoldWhenItStarts) {
    EXPECT_EQ(GameController::Instance(engine).ref_GameScreen.Get(), &screens);
    EXPECT_EQ(screens.totalCoins, 420);
    EXPECT_EQ(Get<Text>("/Canvas/Driving/Coins").text, "420");
}

TEST_F(GameScreenTest, PauseAndResumeSwitchScreenMinimapAndTimeScaleAtOnce) {
    // Goes through the scene's own button, so its binding to ButtonInput is tested too. No frame
    // runs before the checks.
    Get<Button>("/Canvas/Driving/PauseButton").Click();
    EXPECT_EQ(Clicks(), 1);
    EXPECT_TRUE(Shown("/Canvas/Pause"));
    EXPECT_FALSE(Shown("/Canvas/Driving/MiniMap"));
    EXPECT_EQ(engine.clock.timeScale, 0.0f);

    Get<Button>("/Canvas/Pause/Resume").Click();
    EXPECT_EQ(Clicks(), 2);
    EXPECT_FALSE(Shown("/Canvas/Pause"));
    EXPECT_TRUE(Shown("/Canvas/Driving/MiniMap"));
    EXPECT_EQ(engine.clock.timeScale, 1.0f);
}

TEST_F(GameScreenTest, PauseHoldsTheCountdownUntilResume) {
    Timer& timer = Get<Timer>("/Timer");
    timer.StartTimer(100);
    // Lets the countdown get under way, so the value read after the pause is one from the middle
    // of the count.
    engine.RunFrames(60);
    screens.ButtonInput("Pause");
    const float left = timer.timeLeft;
    engine.RunFrames(600);
    EXPECT_FLOAT_EQ(timer.timeLeft, left);
    screens.ButtonInput("Resume");
    engine.RunFrames(60);
    EXPECT_LT(timer.timeLeft, left);
}

TEST_F(GameScreenTest, RestartReloadsTheSceneUnpaused) {
    screens.ButtonInput("Pause");
    // Marks the current scene: only a fresh load can bring back the stored 420.
    Get<Text>("/Canvas/Driving/Coins").text = "changed";
    Get<Button>("/Canvas/Pause/Restart").Click();
    EXPECT_EQ(engine.clock.timeScale, 1.0f);
    engine.Frame();  // the reload happens at the end of the frame
    engine.Frame();
    EXPECT_EQ(Get<Text>("/Canvas/Driving/Coins").text, "420");
    EXPECT_FALSE(Shown("/Canvas/Pause"));
}

TEST_F(GameScreenTest, HomeShowsTheLoadingScreenAndNextLoadsMissionSelection) {
    // Leaving takes two inputs: Home only puts up the loading screen, and Next starts the load
    // that the following frame carries out.
    screens.ButtonInput("Home");
    EXPECT_TRUE(Shown("/Canvas/Loading"));
    screens.ButtonInput("Next");
    engine.Frame();
    EXPECT_EQ(engine.scenes.activeScene()->name, "Level_Selection");
}

TEST_F(GameScreenTest, RateOpensTheStorePageStoresStageThreeAndShowsTheWinScreen) {
    Object("/Canvas/Rate").SetActive(true);
    Get<Button>("/Canvas/Rate/RateButton").Click();
    const auto& opened = AppServices::Get(engine).openedUrls();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], "https://play.google.com/store/apps/details?id=" + AppServices::Get(engine).packageIdentifier);
    EXPECT_EQ(PlayerPrefs::GetInt(engine, "UserAccount"), 3);
    // The running screen keeps the same value that was just stored, so the two agree without a
    // reload.
    EXPECT_EQ(screens.temp, 3);
    EXPECT_TRUE(Shown("/Canvas/Win"));
    EXPECT_FALSE(Shown("/Canvas/Rate"));
}

TEST_F(GameScreenTest, LaterClosesThePanelWithoutRating) {
    Object("/Canvas/Rate").SetActive(true);
    Get<Button>("/Canvas/Rate/Later").Click();
    EXPECT_TRUE(Shown("/Canvas/Win"));
    EXPECT_FALSE(Shown("/Canvas/Rate"));
    EXPECT_TRUE(AppServices::Get(engine).openedUrls().empty());
    // Nothing was stored, so the read gives the default 0.
    EXPECT_EQ(PlayerPrefs::GetInt(engine, "UserAccount"), 0);
}

TEST_F(GameScreenTest, OtherNamesOnlyClick) {
    // Names must match exactly: a lower-case first letter, an empty name or a trailing space is
    // enough to miss. Each of the four still clicks, which gives the total below.
    for (const char* name : {"pause", "Quit", "", "Pause "}) {
        screens.ButtonInput(name);
        EXPECT_EQ(engine.clock.timeScale, 1.0f) << name;
        EXPECT_FALSE(Shown("/Canvas/Pause")) << name;
    }
    EXPECT_EQ(Clicks(), 4);
}

TEST_F(GameScreenTest, MissingPauseScreenIsReportedAndThePauseStillHolds) {
    // Only the screen reference is missing; the minimap and the time scale must be handled as in a
    // normal pause.
    screens.pauseScreen = nullptr;
    screens.ButtonInput("Pause");
    EXPECT_EQ(LogCount("GameScreen: pauseScreen is absent"), 1);
    EXPECT_EQ(engine.clock.timeScale, 0.0f);
    EXPECT_FALSE(Shown("/Canvas/Driving/MiniMap"));
}

TEST_F(GameScreenTest, PauseStopsGameTimeWhileRealTimePayoutsGoOn) {
    PlayerSelection& player = Get<PlayerSelection>("/Trucks");
    Object("/Road/Barrier").SetActive(false);
    Object("/Road/Lake").SetActive(false);
    engine.RunFrames(100);
    player.amountToAdd = 20;
    player.StartSpeedReward(0.5f);
    for (int i = 0; i < 60; ++i) {
        // Dividing by 3.6 turns km/h into m/s, so this is 11.25 m/s. It is set again each frame so
        // that the truck holds 40.5 km/h until the half-second reward triggers.
        Get<RigidBody>("/Trucks/Truck0").SetVelocity({0.0f, 0.0f, 40.5f / 3.6f});
        engine.Frame();
    }
    ASSERT_FALSE(player.useTimeReward);  // the payout is counting
    Timer& timer = Get<Timer>("/Timer");
    timer.StartTimer(100);
    Get<UIFader>("/Fader").Fade(UIFader::FadeOut, 1.0f, 0.0f);
    Get<VehicleController>("/Trucks/Truck0").SetFuelLevel(0);  // the fuel game end waits 0.8 s of game time
    // Twenty frames are about a third of a second, well inside the 0.8 s wait, so the pause begins
    // while the low-fuel screen is still up.
    engine.RunFrames(20);
    ASSERT_TRUE(Shown("/Canvas/Driving/LowFuel"));

    screens.ButtonInput("Pause");
    engine.Frame();  // the fade shows the step it had already taken
    const float left = timer.timeLeft;
    const float alpha = Get<Image>("/Fader").color.a;
    // Five seconds of real time, far longer than the game-time waits in progress, so anything that
    // ignored the pause would show up in the checks below.
    engine.RunFrames(60 * 5);
    EXPECT_FLOAT_EQ(timer.timeLeft, left);
    EXPECT_FLOAT_EQ(Get<Image>("/Fader").color.a, alpha);
    EXPECT_TRUE(Shown("/Canvas/Driving/LowFuel"));
    EXPECT_EQ(PlayerPrefs::GetInt(engine, "Gold"), 440);  // 420 + 20, counted and stored in the pause

    screens.ButtonInput("Resume");
    // With the 20 frames before the pause this makes about 1.3 s of game time, past the 0.8 s
    // wait, so the low-fuel screen has closed.
    engine.RunFrames(60);
    EXPECT_LT(timer.timeLeft, left);
    EXPECT_FALSE(Shown("/Canvas/Driving/LowFuel"));
}

TEST_F(GameScreenTest, WarnsWhenTheFinishWouldOpenOtherScreensThanItCloses) {
    // Shows that the fixture's screens agree, so the warning counted below can only come from the
    // changed panel.
    EXPECT_EQ(LogCount("is not the same object"), 0);
    Get<AllStuff>("/Stuff").Rate_Panel = &Object("/Canvas/Pause");
    // Called by hand to repeat the comparison, since it already ran when the scene started. The
    // win screen still matches and must not be reported.
    screens.Start();
    EXPECT_EQ(LogCount("GameScreen: rateUs_Screen is not the same object as AllStuff.Rate_Panel"), 1);
    EXPECT_EQ(LogCount("gameWinScreen is not the same object"), 0);
}
