/*
 * Checks which missions the selection screen opens, highlights and rewards for a given stored
 * progress. Each test that needs progress writes UnlockedMissions before Open, because the screen
 * takes its state from the store as the scene loads. After that the tests call the component,
 * click tiles or finish a rewarded video, and compare the store, the tiles and GameController's
 * levelNum. The last test covers the scroll arrows, which depend on frames and not on the store.
 */
#include "GameMenusFixture.h"
#include "ads/AdNetwork.h"
#include "core/GameController.h"
#include "core/StoreKeys.h"
#include "menus/MissionSelection.h"
#include "menus/ScrollRectScript.h"
#include "menus/TopBar.h"
#include "store/PlayerPrefs.h"
#include "ui/ScrollView.h"

namespace {
const std::string screen = "/Canvas/MissionSelection";
// Tile names count from 1 and the mission list from 0: with 2 stored, the highlight is on
// Mission3.
const std::string tiles = screen + "/Missions/Content/Mission";

class MissionSelectionTest : public GameMenusFixture {
protected:
    MissionSelection* Open() {
        Load("Level_Selection");
        return &Get<MissionSelection>(screen);
    }
    int LevelNum() { return GameController::Instance(engine).levelNum; }
};
}  // namespace

TEST_F(MissionSelectionTest, ANegativeStoredMissionIsReportedAndTheFirstMissionStaysOpen) {
    PlayerPrefs::SetInt(engine, StoreKeys::UnlockedMissions, -4);
    MissionSelection* missions = Open();
    EXPECT_GE(LogCount("the stored UnlockedMissions -4 is below 0; mission 0 is open"), 1);
    EXPECT_TRUE(missions->ref_total_missions[0].is_Available);
    EXPECT_FALSE(missions->ref_total_missions[1].is_Available);
    // Progress below 0 counts as 0, so the second tile is the next one and carries the video
    // offer.
    EXPECT_TRUE(Shown(tiles + "2/VideoUnlock"));
    EXPECT_TRUE(Shown(tiles + "1/Highlight"));
    EXPECT_EQ(LevelNum(), 0);
}

TEST_F(MissionSelectionTest, AVideoWithEveryMissionOpenOpensNothingPastTheLast) {
    // The ten missions have indices 0 to 9, so 9 means that all are open.
    PlayerPrefs::SetInt(engine, StoreKeys::UnlockedMissions, 9);
    MissionSelection* missions = Open();
    missions->UnlockLevel();
    EXPECT_EQ(PlayerPrefs::GetInt(engine, StoreKeys::UnlockedMissions), 9);
    EXPECT_EQ(LevelNum(), 9);
    EXPECT_EQ(LogCount("past the last mission"), 0);
}

TEST_F(MissionSelectionTest, TileNumbersOutsideTheListAreReportedAndChangeNoHighlight) {
    PlayerPrefs::SetInt(engine, StoreKeys::UnlockedMissions, 2);
    MissionSelection* missions = Open();
    // One number beyond each end of tiles 1 to 10; they become the indices -1 and 10 in the
    // reports.
    for (int number : {0, 11}) {
        missions->ButtonClicked(number);
        Run(0.15);
    }
    EXPECT_EQ(LogCount("MissionSelection: ref_total_missions[-1] is absent"), 1);
    EXPECT_EQ(LogCount("MissionSelection: ref_total_missions[10] is absent"), 1);
    EXPECT_TRUE(Shown(tiles + "3/Highlight"));
    EXPECT_EQ(PlayerPrefs::GetInt(engine, StoreKeys::UnlockedMissions), 2);
}

TEST_F(MissionSelectionTest, OnlyScreensEnabledWhenTheVideoCompletesAreRewarded) {
    AdNetwork& network = AdNetwork::Get(engine);
    network.SetLoaded(true);
    PlayerPrefs::SetInt(engine, StoreKeys::UnlockedMissions, 2);
    Open();
    // The screen is off before the video ends, so no mission opens, while the top bar still pays
    // its gold.
    Object(screen).SetActive(false);
    network.ShowRewardedVideo("any");
    network.FinishVideo();
    EXPECT_EQ(PlayerPrefs::GetInt(engine, StoreKeys::UnlockedMissions), 2);
    EXPECT_EQ(PlayerPrefs::GetInt(engine, StoreKeys::Gold), TopBar::videoReward);
}

TEST_F(MissionSelectionTest, WithoutAnAdsPlatformTheVideoOfferShowsNothing) {
    PlayerPrefs::SetInt(engine, StoreKeys::UnlockedMissions, 2);
    Open();
    // Missions 0 to 2 are open, which makes the fourth tile the one with the offer.
    Click(tiles + "4/VideoUnlock");
    EXPECT_EQ(LogCount("there is no ads platform"), 1);
    EXPECT_EQ(AdNetwork::Find(engine), nullptr);
}

TEST_F(MissionSelectionTest, TheArrowsStepTheListOncePerFrameAndBothHeldGoLeft) {
    Open();
    auto* arrows = &Get<ScrollRectScript>(screen + "/Missions");
    auto* view = &Get<ScrollView>(screen + "/Missions");
    // Each frame moves the view by 0.01. Ten frames of LeftDown give 0.6; with both held, twenty
    // frames give 0.6 - 0.2 = 0.4.
    view->SetHorizontalPosition(0.5f);
    arrows->LeftDown();
    engine.RunFrames(10);
    EXPECT_NEAR(view->horizontalPosition(), 0.6f, 1e-4);
    arrows->RightDown();
    engine.RunFrames(20);
    EXPECT_NEAR(view->horizontalPosition(), 0.4f, 1e-4);
    arrows->RightUp();
    arrows->LeftUp();
    engine.RunFrames(5);
    EXPECT_NEAR(view->horizontalPosition(), 0.4f, 1e-4);
    arrows->RightDown();
    // A hundred frames would lead from 0.4 to -0.6; the position stops at exactly 0.
    engine.RunFrames(100);
    EXPECT_EQ(view->horizontalPosition(), 0.0f);
}
