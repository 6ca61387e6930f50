// The seven finishes and the unlock rule they share.
#include "StopsFixture.h"

#include "audio/AudioPlayer.h"
#include "core/LevelManager.h"
#include "core/StoreKeys.h"
#include "driving/DriverSelection.h"
#include "driving/Timer.h"
#include "levels/Level1.h"
#include "levels/Level_2.h"
#include "levels/Level_3.h"
#include "levels/Level_4.h"
#include "levels/Level_5.h"
#include "levels/Level_6.h"
#include "levels/Level_8.h"
#include "missions/EndPoint.h"
#include "missions/Level2_End.h"
#include "missions/Level3_End.h"
#include "missions/Level4_End.h"
#include "missions/Level5_End.h"
#include "missions/Level6End.h"
#include "missions/Stop.h"
#include "missions/StopSequence.h"
#include "missions/level8_End.h"
#include "render/Animator.h"
#include "render/MeshRenderer.h"
#include "store/PlayerPrefs.h"

#include <optional>

namespace {

// Holds the course the finishes share. Arrive activates a finish and drives in, PlayPlain sets the
// mission back into play and carries a simple finish to its win, and ExpectWon checks the state a
// win leaves behind. ExpectWon assumes that the first mission was played from no higher progress
// and with no task points yet.
class FinishesTest : public StopsTest {
protected:
    // Activates the finish at `path`, arms it and drives in.
    template <class Finish>
    Finish& Arrive(const char* path, const char* tag = "Truck") {
        // The order matters: the finish has to be active to arm, and an entry before it is armed
        // doesn't count. The tag says which part of the truck drives in.
        auto& finish = Activate<Finish>(path);
        Advance(2.0f);
        Enter(finish, tag);
        return finish;
    }
    // A plain finish from a mission in play to the win screen.
    template <class Finish, class Script>
    void PlayPlain(const char* finish, const char* script, bool frozenAtEntry) {
        SCOPED_TRACE(finish);
        // Several finishes run on one engine, so the marks of the win before must go first. With
        // the points left standing the next win would show 60 instead of 30, and with the old
        // progress it would unlock mission 2 instead of 1.
        Object("/Canvas/Win").SetActive(false);
        Get<LevelManager>("/Level").GameWin(false);
        Get<PlayerSelection>("/Trucks").completedTask = 0;
        PlayerPrefs::DeleteKey(engine, StoreKeys::UnlockedMissions);
        GameController::Instance(engine).levelNum = 0;
        // The win before left the truck frozen and hidden; both are undone so that the entry's own
        // effect on the truck can be seen.
        Get<RigidBody>("/Trucks/Truck0").constraints = BodyConstraints::None();
        Object("/Trucks/Truck0").SetActive(true);
        Get<Timer>("/Timer").stop = false;
        Register<Script>(script);
        Arrive<Finish>(finish);
        // Checked right after the entry, before the black screen, because the finishes differ in
        // when they take control from the player.
        EXPECT_EQ(Frozen(), frozenAtEntry);
        EXPECT_FALSE(Get<Timer>("/Timer").stop) << "the countdown runs on until the black screen";
        // Long enough for the black screen to pass and the result to appear.
        Advance(1.25f);
        ExpectWon(finish, script);
        EXPECT_FALSE(Shown("/Trucks/Truck0"));
    }
    void ExpectWon(const char* finish, const char* script, const char* screen = "/Canvas/Win") {
        EXPECT_FALSE(Shown(finish));
        EXPECT_FALSE(Shown(script)) << "the mission script is hidden";
        EXPECT_TRUE(Shown(screen));
        EXPECT_TRUE(Shown("/Cast/ExtraCam"));
        auto& level = Get<LevelManager>("/Level");
        EXPECT_TRUE(level.GameWin());
        EXPECT_FALSE(level.GameOver());
        EXPECT_TRUE(Get<Timer>("/Timer").stop);
        auto& music = Get<AudioPlayer>("/Sound");
        EXPECT_TRUE(music.isPlaying());
        EXPECT_FALSE(music.loop);
        EXPECT_EQ(music.clip, Get<AllStuff>("/Stuff").gamwWinClip);
        EXPECT_EQ(TaskPoints(), 30);
        // The default -1 tells a missing key from a stored value. Playing mission 0 as the newest
        // open one stores 1 and points levelNum at 1.
        EXPECT_EQ(PlayerPrefs::GetInt(engine, StoreKeys::UnlockedMissions, -1), 1);
        EXPECT_EQ(GameController::Instance(engine).levelNum, 1);
    }
};

TEST_F(FinishesTest, UnlockRuleForEveryCase) {
    // An empty stored means that the key is absent, as on a fresh install, which the rule treats
    // as progress 0.
    struct Case {
        std::optional<int32_t> stored;
        int32_t played;
        std::optional<int32_t> storedAfter;
        int32_t levelNumAfter;
    };
    const Case cases[] = {
        {std::nullopt, 0, 1, 1},  // the first win of the first mission
        {8, 8, 9, 9},             // the ninth unlocks the tenth
        {9, 9, 9, 9},             // the tenth stays the last
        {5, 2, 5, 3},             // a replay writes nothing and points at the next
        {2, 4, 2, 4},             // a mission beyond the stored progress changes nothing
        {12, 9, 12, 9},           // a damaged store past the last mission points at no mission beyond it
    };
    auto& finish = Get<Level3_End>("/Stops/End3");
    // The cases agree on one rule. The store moves only when the mission played is the newest open
    // one and isn't the last. levelNum moves to the next mission if that one is open and no higher
    // than 9: with 5 stored, playing 2 gives 3, while playing 4 with 2 stored leaves 4.
    for (const Case& c : cases) {
        PlayerPrefs::DeleteKey(engine, StoreKeys::UnlockedMissions);
        if (c.stored) PlayerPrefs::SetInt(engine, StoreKeys::UnlockedMissions, *c.stored);
        GameController::Instance(engine).levelNum = c.played;
        // Starts at a value that no case expects, so a call that leaves it unset fails the last
        // check.
        int32_t available = -1;
        StopSequence(finish).UnlockNextMission(available);
        // Checks for the key itself, since reading an integer alone could hide a missing key
        // behind its default.
        EXPECT_EQ(PlayerPrefs::HasKey(engine, StoreKeys::UnlockedMissions), c.storedAfter.has_value());
        if (c.storedAfter) {
            EXPECT_EQ(PlayerPrefs::GetInt(engine, StoreKeys::UnlockedMissions, -1), *c.storedAfter);
        }
        EXPECT_EQ(GameController::Instance(engine).levelNum, c.levelNumAfter) << "played " << c.played;
        EXPECT_EQ(available, c.storedAfter.value_or(0));
    }
}

TEST_F(FinishesTest, PlainFinishesWinAfterTheirBlackScreen) {
    PlayPlain<Level3_End, Level_3>("/Stops/End3", "/Scripts/Level_3", true);
    PlayPlain<Level5_End, Level_5>("/Stops/End5", "/Scripts/Level_5", true);
    // This finish leaves the truck free at entry, while the other three freeze it at once.
    PlayPlain<Level6End, Level_6>("/Stops/End6", "/Scripts/Level_6", false);
    PlayPlain<level8_End, Level_8>("/Stops/End8", "/Scripts/Level_8", true);
}

TEST_F(FinishesTest, APauseHoldsTheGameTimeWaitOfThePlainFinishesButNotLevel8sRealTimeOne) {
    Register<Level_3>("/Scripts/Level_3");
    Register<Level_5>("/Scripts/Level_5");
    Register<Level_6>("/Scripts/Level_6");
    Register<Level_8>("/Scripts/Level_8");
    struct Case {
        const char* finish;
        bool realTime;
    };
    // The finishes have different types, so the loop reaches them through their common Stop
    // component instead of through Arrive.
    for (const Case& c : {Case{"/Stops/End3", false}, Case{"/Stops/End5", false}, Case{"/Stops/End6", false},
                          Case{"/Stops/End8", true}}) {
        SCOPED_TRACE(c.finish);
        Object(c.finish).SetActive(true);
        engine.Frame();
        Advance(2.0f);
        Component& finish = *Object(c.finish).GetComponent<Stop>();
        Enter(finish);
        Pause(true);
        // The full black screen time passes while paused. Level 8 counts it in real time and is
        // done; the other three still stand and need the same time again once the pause is lifted.
        Advance(1.25f);
        EXPECT_EQ(!Shown(c.finish), c.realTime);
        Pause(false);
        Advance(1.25f);
        EXPECT_FALSE(Shown(c.finish));
    }
    EXPECT_EQ(Get<Level3_End>("/Stops/End3").dummy.Get(), &Object("/Scripts/Level_3")) << "the script's object kept";
}

TEST_F(FinishesTest, AClockRunningOutUnderTheFinishesBlackScreenLeavesTheWinStanding) {
    Register<Level_3>("/Scripts/Level_3");
    PlayerPrefs::SetInt(engine, StoreKeys::UnlockedMissions, 0);
    auto& timer = Get<Timer>("/Timer");
    // Three seconds, less the two spent arming, end the clock 1 s after the entry. That falls
    // inside the 1.25 s of the black screen, when the win has been earned but isn't shown yet.
    timer.StartTimer(3.0f);
    Arrive<Level3_End>("/Stops/End3");  // two seconds of arming: one second left
    // Waits past both ends, so a late game over would have had time to replace the win.
    Advance(4.0f);
    EXPECT_TRUE(Get<LevelManager>("/Level").GameWin());
    EXPECT_FALSE(Get<LevelManager>("/Level").GameOver());
    EXPECT_TRUE(Shown("/Canvas/Win"));
    EXPECT_FALSE(Shown("/Canvas/Over"));
    EXPECT_EQ(PlayerPrefs::GetInt(engine, StoreKeys::UnlockedMissions, -1), 1);
}

TEST_F(FinishesTest, TheRatePanelReplacesTheWinScreenOnlyAtStageTwo) {
    for (int stage : {0, 1, 2, 3}) {
        SCOPED_TRACE(stage);
        // The stage is read from UserAccount; only the value 2 brings up the rate panel in place
        // of the win screen.
        PlayerPrefs::SetInt(engine, StoreKeys::UserAccount, stage);
        // Both screens are hidden again for each stage, or the one shown in the round before would
        // still be up.
        Object("/Canvas/Win").SetActive(false);
        Object("/Canvas/Rate").SetActive(false);
        auto& finish = Get<Level3_End>("/Stops/End3");
        StopSequence(finish).ShowResultScreen(finish.isShowRatePanel);
        EXPECT_EQ(Shown("/Canvas/Rate"), stage == 2);
        EXPECT_EQ(Shown("/Canvas/Win"), stage != 2);
    }
    Object("/Canvas/Rate").SetActive(false);
    auto& plain = Get<Level5_End>("/Stops/End5");  // without isShowRatePanel
    StopSequence(plain).ShowResultScreen(plain.isShowRatePanel);
    EXPECT_FALSE(Shown("/Canvas/Rate"));
}

TEST_F(FinishesTest, EndPointTakesTheTruckBackAndPlaysTheReversingDummy) {
    auto& level = Register<Level1>("/Scripts/Level1");
    // The reversing scene plays on the dummy chosen by the level script, so it must be set before
    // the finish is entered.
    level.dummySelectedTruck = &Object("/Cast/DummyTrucks/Dummy0");
    // The truck arrives backwards here, so its rear part is what enters.
    auto& finish = Arrive<EndPoint>("/Stops/EndPoint", "TruckBack");
    EXPECT_TRUE(Frozen());
    EXPECT_TRUE(Shown("/Stops/EndPoint/Marker")) << "its marker goes only under the black screen";
    Advance(1.25f);
    EXPECT_TRUE(Shown("/Cast/DummyTrucks/Dummy0"));
    EXPECT_TRUE(Shown("/Cast/DummyTrailers/DummyTrailer0"));
    EXPECT_FALSE(Shown("/Stops/EndPoint/Marker"));
    EXPECT_TRUE(Get<Animator>("/Cast/DummyTrucks/Dummy0").enabled());
    EXPECT_TRUE(Get<Timer>("/Timer").stop);
    EXPECT_FALSE(Shown("/Canvas/Win"));
    // Five seconds of reversing, then a second black screen before the win.
    Advance(5.0f + 1.25f);
    ExpectWon("/Stops/EndPoint", "/Scripts/Level1");
    EXPECT_FALSE(Shown("/Cast/DummyTrucks/Dummy0"));
    EXPECT_FALSE(finish.anim->enabled());
}

TEST_F(FinishesTest, Level2EndWalksTheDriverThreePointOneUnitsAndPaysHim) {
    Register<Level_2>("/Scripts/Level_2");
    auto& finish = Arrive<Level2_End>("/Stops/End2");
    Advance(1.25f);  // the driver is placed at driverPos2
    GameObject& driver = Object("/Cast/DriverContainer/Drivers/Driver0");
    // Read only after the black screen has placed the driver, so that the placing isn't counted as
    // walking.
    const float startX = driver.transform.position().x;
    Advance(0.1f);
    EXPECT_TRUE(finish.addForce);
    int frames = 0;
    // Counts frames until the walk ends: 6.2 s at 60 frames a second is about 372. Covering 3.1
    // units in that time means half a unit a second. The limit of 600 ends the loop if the walk
    // never does.
    for (; finish.addForce && frames < 600; ++frames) engine.Frame();
    EXPECT_NEAR(frames / 60.0f, 6.2f, 0.05f);
    EXPECT_NEAR(driver.transform.position().x - startX, 3.1f, 0.01f);
    EXPECT_EQ(finish.dialogueIdex, 1);
    EXPECT_TRUE(Shown("/Canvas/Dialogue"));
    // The result isn't checked here; if the time runs out, ExpectWon fails on the finish still
    // being shown.
    RunUntil([&] { return !Shown("/Stops/End2"); }, 40.0f);
    ExpectWon("/Stops/End2", "/Scripts/Level_2");
    EXPECT_TRUE(Shown("/Cast/Dollars/Dollar0"));
}

TEST_F(FinishesTest, Level4EndNamesEveryColliderAndParksADummyForTheFirstThreeModels) {
    // Model 3 is the odd one: it wins like the others, but no dummy is parked for it.
    for (int model : {0, 1, 2, 3}) {
        SCOPED_TRACE(model);
        // Four truck models, each with its copy and its trailer.
        auto& stuff = Get<AllStuff>("/Stuff");
        // The lists are refilled in each round, since the finish picks from them by the truck's
        // model number.
        stuff.dummyTrucks.clear();
        stuff.dummyTruckContainer.clear();
        for (int m = 0; m < 4; ++m) {
            // The round is part of the name, so Dummy21 is the copy for model 1 in round 2 and no
            // two rounds share a name.
            GameObject* dummy = Object("/Cast").CreateChild("Dummy" + std::to_string(model) + std::to_string(m));
            dummy->SetActive(false);
            stuff.dummyTrucks.push_back(dummy);
            stuff.dummyTruckContainer.push_back(Object("/Cast").CreateChild("Trailer" + std::to_string(m)));
        }
        auto& level = Register<Level_4>("/Scripts/Level_4");
        level.container_M = {Texture{"textures/tank_blue.png"}};
        level.num = 0;
        // The chosen texture goes into the second material, so the tank needs at least two for the
        // change to show.
        Object("/Targets/Oil0").AddComponent<MeshRenderer>()->materials = {Material{.name = "Tank", .mainTexture = ""},
                                                                           Material{.name = "Rim", .mainTexture = ""}};
        Get<PlayerSelection>("/Trucks").playerNum = model;
        Get<PlayerSelection>("/Trucks").completedTask = 0;
        PlayerPrefs::DeleteKey(engine, StoreKeys::UnlockedMissions);
        GameController::Instance(engine).levelNum = 0;

        // The log runs on through all the rounds, so the entry is measured as one more line than
        // before it.
        const long named = LogCount("Truck0");
        auto& finish = Arrive<Level4_End>("/Stops/End4");
        EXPECT_EQ(LogCount("Truck0"), named + 1);
        EXPECT_FALSE(Frozen()) << "the player keeps control while the screen darkens";
        Advance(1.25f);
        EXPECT_TRUE(Frozen());
        EXPECT_FALSE(Shown("/Trucks/Truck0"));
        // In rounds 0 to 2 exactly one dummy is active, the one with the model's number; in round
        // 3 the condition is false for all four.
        for (int m = 0; m < 4; ++m) EXPECT_EQ(stuff.dummyTrucks[m]->activeSelf(), m == model && model < 3);
        EXPECT_FALSE(stuff.dummyTruckContainer[model]->activeSelf());
        // The finish keeps its own copy of the tank's two materials, and the texture from the
        // level script is found in the second.
        ASSERT_EQ(finish.original_M.size(), 2u);
        EXPECT_EQ(finish.original_M[1].mainTexture, "textures/tank_blue.png");
        // The parked dummy is shown for 4.5 s, followed by the second black screen.
        Advance(4.5f + 1.25f);
        ExpectWon("/Stops/End4", "/Scripts/Level_4");
        EXPECT_FALSE(stuff.dummyTrucks[model]->activeSelf());

        // The next model starts from a mission in play.
        Object("/Scripts/Level_4").SetActive(true);
        Object("/Trucks/Truck0").SetActive(true);
        Object("/Canvas/Win").SetActive(false);
        Get<RigidBody>("/Trucks/Truck0").constraints = BodyConstraints::None();
        Object("/Targets/Oil0").GetComponent<MeshRenderer>()->SetEnabled(true);
        Get<Timer>("/Timer").stop = false;
        // The same finish is used again in the next round, so its own timer has to start from zero
        // as well.
        finish.timer = 0.0f;
    }
}

TEST_F(FinishesTest, Level2EndWithoutItsCastSaysSoOnceAndStillPays) {
    Register<Level_2>("/Scripts/Level_2");
    // The cashier can be shown but has no animator, so his part of the scene can only be reported
    // and skipped.
    Get<AllStuff>("/Stuff").employee = Object("/Cast").CreateChild("Cashier");  // no animator
    auto& finish = Arrive<Level2_End>("/Stops/End2");
    Advance(1.25f);
    // Removed between his placing and his walk: the black screen has already used him, and the
    // next step finds him gone.
    Get<DriverSelection>("/Cast/DriverContainer/Drivers").activeDriver = nullptr;  // gone before he walks
    // Compared by difference, since the message may already be in the log by this point.
    const long said = LogCount("DriverSelection: activeDriver is absent");
    // 0.1 s until the walk is set off and 6.2 s for the walk itself, which ends on time even with
    // nobody walking.
    Advance(0.1f + 6.2f);
    EXPECT_FALSE(finish.addForce);
    EXPECT_EQ(LogCount("DriverSelection: activeDriver is absent"), said + 1)
        << "said by the step that sets him walking, not every frame of the walk";
    EXPECT_EQ(LogCount("Level2_End: Animator of /Cast/Cashier is absent"), 1);
    RunUntil([&] { return !Shown("/Stops/End2"); }, 40.0f);
    ExpectWon("/Stops/End2", "/Scripts/Level_2");
}

TEST_F(FinishesTest, EndPointWithADummyTruckThatCannotReverseSaysSoAndWins) {
    auto& level = Register<Level1>("/Scripts/Level1");
    level.dummySelectedTruck = Object("/Cast").CreateChild("StillDummy");  // no animator
    // Enters with the default tag, so the front of the truck finishes the mission here too.
    Arrive<EndPoint>("/Stops/EndPoint");
    // Black screen, reversing time and second black screen in one step: the five seconds pass even
    // though nothing can reverse.
    Advance(1.25f + 5.0f + 1.25f);
    EXPECT_EQ(LogCount("EndPoint: Animator of /Cast/StillDummy is absent"), 1);
    ExpectWon("/Stops/EndPoint", "/Scripts/Level1");
}

TEST_F(FinishesTest, WithoutAWinClipTheMissionsMusicPlaysOnAndTheClipIsNamed) {
    Get<AllStuff>("/Stuff").gamwWinClip = nullptr;
    auto& music = Get<AudioPlayer>("/Sound");
    const AudioClipRef drive = std::make_shared<AudioClip>(AudioClip{.name = "music/drive.wav", .length = 60.0f});
    // A looping track in play, so that a stop, a changed clip or a cleared loop would each be
    // noticed.
    music.clip = drive;
    music.loop = true;
    music.Play();
    Register<Level_3>("/Scripts/Level_3");
    Arrive<Level3_End>("/Stops/End3");
    Advance(1.25f);
    // ExpectWon can't be used here because it demands the win clip and no loop. The checks below
    // show instead that the win itself went through, with its screen and its points.
    EXPECT_EQ(LogCount("AllStuff: gamwWinClip is absent"), 1);
    EXPECT_EQ(music.clip, drive);
    EXPECT_TRUE(music.loop);
    EXPECT_TRUE(music.isPlaying());
    EXPECT_TRUE(Shown("/Canvas/Win"));
    EXPECT_EQ(TaskPoints(), 30);
}

}  // namespace
