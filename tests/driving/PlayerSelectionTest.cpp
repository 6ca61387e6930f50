/*
 * Checks the speed readout, the two driving objectives with their gold payouts, and the truck that
 * the driving camera follows. The scene is stepped frame by frame: Hold forces the truck's speed
 * and moves time on, and the results are read back from the texts, the log and the stored gold.
 * The truck is picked while the scene is created, so each PlayerData value has its own fixture
 * class. An objective only starts its payout, so a test must run on until the count is over before
 * Gold changes.
 */
#include "DrivingFixture.h"
#include "core/GameController.h"
#include "driving/PlayerFollowCamera.h"
#include "driving/PlayerSelection.h"
#include "driving/Truck_Health.h"
#include "physics/Collider.h"
#include "physics/RigidBody.h"
#include "ui/Image.h"
#include "ui/Text.h"

namespace {
// The gameplay fixture at 50 frames a second, hazards out of the way, 500 gold stored.
// `Hold` sets the truck's body to a speed before every frame; one physics step takes a
// hundredth of a km/h off, so the speeds held sit half-way between whole numbers.
class PlayerSelectionTest : public DrivingTest {
protected:
    explicit PlayerSelectionTest(int32_t playerData = 0) : DrivingTest({{"Gold", 500}, {"PlayerData", playerData}}) {
        engine.SetFixedFrameRate(50);
        Object("/Road/Barrier").SetActive(false);
        Object("/Road/Lake").SetActive(false);
        engine.RunFrames(100);  // settled on its springs
    }
    // Rounds the time to whole frames: 0.12 s is int(6.5), so 6 frames, and 0.02 s is one.
    // Dividing by 3.6 turns km/h into metres per second, 40.5 into 11.25. It drives Truck0
    // whichever truck is selected.
    void Hold(float kmh, float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 50 + 0.5f); ++i) {
            Get<RigidBody>("/Trucks/Truck0").SetVelocity({0.0f, 0.0f, kmh / 3.6f});
            engine.Frame();
        }
    }
    int32_t Gold() { return PlayerPrefs::GetInt(engine, "Gold"); }
    std::string CoinDisplay() { return Get<Text>("/Canvas/Driving/Coins").text; }

    PlayerSelection& player = Get<PlayerSelection>("/Trucks");
};

class SecondTruck : public PlayerSelectionTest {
protected:
    SecondTruck() : PlayerSelectionTest(1) {}
};
class MissingTruck : public PlayerSelectionTest {
protected:
    // Number 5 matches no child of /Trucks, which leaves activePlayer null.
    MissingTruck() : PlayerSelectionTest(5) {}
};
}  // namespace

TEST_F(PlayerSelectionTest, PicksTheStoredTruckAndItsGaugesWhenCreated) {
    EXPECT_EQ(GameController::Instance(engine).ref_PlayerSelection.Get(), &player);
    EXPECT_EQ(player.playerNum, 0);
    EXPECT_EQ(player.activePlayer.Get(), &Object("/Trucks/Truck0"));
    EXPECT_EQ(player.truck_Health.Get(), &Get<Truck_Health>("/Trucks/Truck0"));
}

TEST_F(SecondTruck, PicksChildNumberPlayerDataWithoutShowingIt) {
    EXPECT_EQ(player.playerNum, 1);
    EXPECT_EQ(player.activePlayer.Get(), &Object("/Trucks/Truck1"));
    EXPECT_FALSE(Object("/Trucks/Truck1").activeSelf());
}

TEST_F(MissingTruck, AModelNumberOutsideTheChildrenIsReportedAndNothingBreaks) {
    EXPECT_EQ(player.activePlayer.Get(), nullptr);
    EXPECT_EQ(LogCount("PlayerSelection: activePlayer"), 1);
    player.StartSpeedReward(1);
    player.StartCrashReward(1);  // no gauge to watch: reported, not armed
    engine.RunFrames(200);
    EXPECT_FALSE(player.useCrashReward);
    EXPECT_EQ(Gold(), 500);
}

// The speed is cut to whole km/h before it is tripled: 33.7 gives 33 and then 99, not 101, and
// 12.5 gives 12 and then 36, not 37. The tolerance on the top speed allows for what the physics
// step takes off.
TEST_F(PlayerSelectionTest, ReadoutShowsThreeTimesTheWholeKmhAndTheTopSpeedOnlyGrows) {
    Hold(33.7f, 0.1f);
    EXPECT_EQ(Get<Text>("/Canvas/Driving/Speed").text, "99");
    EXPECT_NEAR(player.maxSpeed, 33.7f, 0.05f);
    Hold(12.5f, 0.1f);
    EXPECT_EQ(Get<Text>("/Canvas/Driving/Speed").text, "36");
    EXPECT_NEAR(player.maxSpeed, 33.7f, 0.05f);
}

TEST_F(PlayerSelectionTest, TheTopSpeedNeverFallsBelowThirty) {
    Hold(20.5f, 1);
    EXPECT_FLOAT_EQ(player.maxSpeed, 30.0f);
}

TEST_F(PlayerSelectionTest, HoldingFortyForEightSecondsPaysFiftyCountedInRealTime) {
    player.amountToAdd = 50;
    player.StartSpeedReward(8);
    // This is 395 frames, five short of 8 s; the 6 frames of the next hold bring it to 401.
    Hold(40.5f, 7.9f);
    EXPECT_EQ(LogCount("Speed reward achieve"), 0);
    Hold(40.5f, 0.12f);  // 8 s, give or take the rounding of a frame
    EXPECT_EQ(LogCount("Speed reward achieve"), 1);
    EXPECT_FALSE(player.useTimeReward);
    EXPECT_TRUE(Shown("/Canvas/Driving/Objectives"));
    EXPECT_EQ(Get<Text>("/Canvas/Driving/Objectives").text,
              "Congradulation! you have completed the given objective. Cash have been added to your account");

    Hold(0, 0.1f);
    EXPECT_EQ(CoinDisplay(), "500");  // 500 + 0 after the first 0.1 s
    // A value is shown every 0.1 s, beginning with the old balance, so after 2.6 s the 26th is up:
    // 500 + 25.
    Hold(0, 2.5f);
    EXPECT_EQ(CoinDisplay(), "525");
    EXPECT_EQ(Gold(), 500);  // stored only after the count
    Hold(0, 2.5f);           // 5.1 s: 51 values counted, then stored
    EXPECT_EQ(Gold(), 550);
    EXPECT_EQ(CoinDisplay(), "550");
    // The message outlasts the storing by about a second: it is still there 6.0 s into the payout
    // and gone at 6.1 s.
    Hold(0, 0.9f);
    EXPECT_TRUE(Shown("/Canvas/Driving/Objectives"));
    Hold(0, 0.1f);
    EXPECT_FALSE(Shown("/Canvas/Driving/Objectives"));
    Hold(40.5f, 10);
    EXPECT_EQ(Gold(), 550);  // paid once
}

TEST_F(PlayerSelectionTest, AChangeOfWholeSpeedRestartsTheSteadySpeedTime) {
    player.amountToAdd = 50;
    player.StartSpeedReward(8);
    Hold(40.5f, 7);
    // The 7 s at 40 km/h are lost once the whole speed becomes 41. If they were kept, the
    // objective would complete one second into this hold.
    Hold(41.5f, 7.9f);
    EXPECT_TRUE(player.useTimeReward);
    Hold(41.5f, 0.12f);
    EXPECT_FALSE(player.useTimeReward);
}

TEST_F(PlayerSelectionTest, StandingStillNeverCompletesAnObjectiveAndResetsTheCrashFreeTime) {
    player.amountToAdd = 50;
    player.addAmount = 60;
    player.StartSpeedReward(2);
    player.StartCrashReward(3);
    Hold(0, 10);
    EXPECT_TRUE(player.useTimeReward);
    EXPECT_TRUE(player.useCrashReward);
    Hold(20.5f, 2);
    Hold(1.5f, 0.1f);  // below 2 km/h: the crash-free time starts again
    EXPECT_FLOAT_EQ(player.timer2, 0.0f);
    // The 2 s driven before the reset do not count: 2.9 s leaves the 3 s objective open, and 6
    // more frames, 3.02 s in all, complete it.
    Hold(20.5f, 2.9f);
    EXPECT_TRUE(player.useCrashReward);
    Hold(20.5f, 0.12f);
    EXPECT_FALSE(player.useCrashReward);
    EXPECT_EQ(LogCount("Crash Reward Achieve"), 1);
}

TEST_F(PlayerSelectionTest, OneCountedHitLosesTheCrashFreeObjectiveWhenTheTruckNextMoves) {
    player.addAmount = 60;
    engine.RunFrames(100);  // past the gauges' start cooldown
    player.StartCrashReward(10);
    Hold(12.5f, 0.1f);
    // The fixture has switched the barrier off, so no contact can come from driving; the handler
    // is called directly with its collider.
    Get<Truck_Health>("/Trucks/Truck0").OnTriggerEnter(Object("/Road/Barrier").GetComponent<Collider>()[0]);
    EXPECT_LT(Get<Image>("/Canvas/Driving/Damage").fillAmount(), 1.0f);
    Hold(0, 1);
    EXPECT_TRUE(player.useCrashReward);  // standing: not yet noticed
    Hold(5.5f, 0.02f);
    EXPECT_FALSE(player.useCrashReward);
    EXPECT_EQ(LogCount("You can not achieve objectives"), 1);
    // Long enough for the 10 s objective and the count of its 60 gold, so an objective that was
    // still live would show up in Gold.
    Hold(5.5f, 20);
    EXPECT_EQ(Gold(), 500);
}

// The speed payout counts from about 8 s to 13.1 s, and the crash-free one begins at 10 s, while
// the first is still running. If each stored the balance it read at its start plus its own amount,
// the later store would wipe out the earlier one. The expected 500 + 50 + 60 needs each amount
// added to the gold stored at that moment.
TEST_F(PlayerSelectionTest, OverlappingPayoutsKeepBothAmounts) {
    player.amountToAdd = 50;
    player.addAmount = 60;
    player.StartSpeedReward(8);
    player.StartCrashReward(10);
    Hold(40.5f, 20);
    EXPECT_EQ(Gold(), 610);
    EXPECT_EQ(CoinDisplay(), "610");
}

TEST_F(PlayerSelectionTest, PayoutsCountOnThroughAPause) {
    player.amountToAdd = 30;
    player.StartSpeedReward(1);
    Hold(40.5f, 1.1f);
    ASSERT_FALSE(player.useTimeReward);
    engine.clock.timeScale = 0.0f;
    // Five real seconds with game time standing still; counting the 31 values from 500 to 530
    // takes 3.1 s.
    engine.RunFrames(50 * 5);
    EXPECT_EQ(Gold(), 530);
}

TEST_F(PlayerSelectionTest, ADisabledTruckComponentStopsTheReadoutAndObjectivesButNotAPayout) {
    player.amountToAdd = 20;
    player.addAmount = 60;
    player.StartSpeedReward(1);
    player.StartCrashReward(5);
    Hold(40.5f, 1.1f);
    ASSERT_FALSE(player.useTimeReward);
    player.SetEnabled(false);
    // Ten seconds let the 21 values of the running payout finish and go well past the 5 s of the
    // crash-free objective, which had reached only 1.1 s. A live readout would show 75 here.
    Hold(25.5f, 10);
    EXPECT_EQ(Get<Text>("/Canvas/Driving/Speed").text, "120");  // still the 40 km/h of before
    EXPECT_EQ(Gold(), 520);  // the running payout finished; the crash-free one never came
}

// The calls go through a FollowCamera reference, so the player's truck has to win even for a
// caller that knows only the base type. A null target is overruled too.
TEST_F(SecondTruck, TheDrivingCameraFollowsThePlayersTruckWhateverItIsHanded) {
    FollowCamera& camera = Get<PlayerFollowCamera>("/DrivingCamera");
    camera.SetTarget(&Object("/Trucks/Truck0"));
    EXPECT_EQ(camera.target.Get(), &Object("/Trucks/Truck1"));
    camera.SetTarget(nullptr);
    EXPECT_EQ(camera.target.Get(), &Object("/Trucks/Truck1"));
}

TEST_F(SecondTruck, TheDrivingCameraTakesThePlayersTruckWhenItIsShown) {
    // Nothing hands it a target at the hand-over: showing it is enough.
    GameObject& cameraObject = Object("/DrivingCamera");
    // Switched off and on so that being shown is what sets the target, which is checked before a
    // frame runs.
    cameraObject.SetActive(false);
    cameraObject.SetActive(true);
    EXPECT_EQ(Get<PlayerFollowCamera>("/DrivingCamera").target.Get(), &Object("/Trucks/Truck1"));
    engine.Frame();
    const glm::vec3 truck = Object("/Trucks/Truck1").transform.position();
    EXPECT_LT(glm::distance(cameraObject.transform.position(), truck), 12.0f);
}

// With activePlayer null the camera keeps the target it is handed and logs the reason once.
TEST_F(MissingTruck, WithoutAPlayerTruckTheCameraFollowsWhatItIsHanded) {
    FollowCamera& camera = Get<PlayerFollowCamera>("/DrivingCamera");
    camera.SetTarget(&Object("/Trucks/Truck0"));
    EXPECT_EQ(camera.target.Get(), &Object("/Trucks/Truck0"));
    EXPECT_EQ(LogCount("PlayerFollowCamera: PlayerSelection.activePlayer"), 1);
}

TEST_F(PlayerSelectionTest, APayoutAtTheGoldLimitCountsUpToItAndStopsThere) {
    // The last row starts at 2147483587: ten values end at 2147483596, and all 50 gold reach
    // 2147483637, ten below the limit. Five below the limit, the count has six values to show and
    // then stays at the top.
    const struct {
        int32_t stored;
        const char* shownAfterOneSecond;  // 10 values counted
        int32_t kept;
    } cases[] = {
        {INT32_MAX, "2147483647", INT32_MAX},
        {INT32_MAX - 5, "2147483647", INT32_MAX},
        {INT32_MAX - 60, "2147483596", INT32_MAX - 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        PlayerPrefs::SetInt(engine, "Gold", c.stored);
        player.amountToAdd = 50;
        player.StartSpeedReward(8);
        Hold(40.5f, 8.02f);  // the steady speed held: the payout starts
        Hold(0, 1.0f);
        EXPECT_EQ(CoinDisplay(), c.shownAfterOneSecond);
        // Six seconds in all outlast the 5.1 s of a full count, so the gold is stored before the
        // next case overwrites it.
        Hold(0, 5.0f);
        EXPECT_EQ(Gold(), c.kept);
        EXPECT_EQ(CoinDisplay(), std::to_string(c.kept));
    }
}
