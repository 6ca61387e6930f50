// The short stops: fuel and gas stations, police stations, destinations, the
// container hand-over and the boarding trigger.
#include "StopsFixture.h"

#include "audio/AudioPlayer.h"
#include "driving/Timer.h"
#include "levels/Level1.h"
#include "levels/Level_3.h"
#include "levels/Level_5.h"
#include "levels/Level_6.h"
#include "levels/Level_8.h"
#include "missions/FuelStation.h"
#include "missions/HelpingPoint.h"
#include "missions/Level5_GasStation.h"
#include "missions/MeasureDistance.h"
#include "missions/NextDestination.h"
#include "missions/PoliceStation.h"
#include "missions/Trigger.h"

namespace {

// Follows one visit from arming to score. The waits add up from the moment of entry: black until
// 1.2 s, release half a second later, and the end of the sequence before 5.85 s.
TEST_F(StopsTest, FuelStationPlaysItsFourStepsAndScoresOnce) {
    Register<Level_3>("/Scripts/Level_3");
    auto& stop = Activate<FuelStation>("/Stops/Fuel");
    EXPECT_EQ(Get<MeasureDistance>("/Readout").endPoint.Get(), &Object("/Stops/Fuel"));  // pointed at itself
    const bool engineWasOn = EngineOn();

    // Together with the 0.6 s below this brackets the arming delay: at 1.5 s an entry is ignored,
    // at 2.1 s it counts. The other tests wait 2.0 s before they enter.
    Advance(1.5f);
    Enter(stop);  // not armed yet: ignored
    EXPECT_FALSE(stop.playOneTime);
    EXPECT_TRUE(Shown("/Stops/Fuel/Marker"));

    Advance(0.6f);
    Enter(stop);
    EXPECT_TRUE(stop.playOneTime);
    EXPECT_FALSE(Shown("/Stops/Fuel/Marker"));
    EXPECT_EQ(Readout(), "0");
    EXPECT_FALSE(Shown("/Canvas/Driving/PauseButton"));
    EXPECT_TRUE(Frozen());
    // Compared with the state recorded before entry, so the test holds whichever way the engine
    // stood. Line by line the stop flips it here and flips it back on release.
    EXPECT_NE(EngineOn(), engineWasOn);
    EXPECT_EQ(Truck().engineVolumeCap, 0.0f);
    EXPECT_TRUE(Get<AudioPlayer>("/Stops/Fuel").isPlaying()) << "the pump runs";

    Advance(1.25f);  // 1.2 s of black, then the line
    EXPECT_TRUE(Shown("/Canvas/Dialogue"));
    EXPECT_TRUE(Frozen());
    Advance(0.5f);
    EXPECT_FALSE(Frozen()) << "the player drives on half a second into the line";
    EXPECT_EQ(EngineOn(), engineWasOn);
    EXPECT_FLOAT_EQ(Truck().engineVolumeCap, 0.1f);
    EXPECT_TRUE(Shown("/Targets/Drop1"));
    EXPECT_TRUE(Shown("/Canvas/Dialogue"));

    Advance(1.0f);
    // playOneTime, set by the first entry, has to block this one. A second run would freeze the
    // truck and score again.
    Enter(stop);  // armed again, but latched
    EXPECT_TRUE(Get<AudioPlayer>("/Stops/Fuel").isPlaying()) << "the pump runs while the line plays";
    Advance(3.1f);
    EXPECT_FALSE(Get<AudioPlayer>("/Stops/Fuel").isPlaying()) << "the tank is full";
    EXPECT_FALSE(Shown("/Canvas/Dialogue"));
    EXPECT_TRUE(Shown("/Canvas/Driving/PauseButton"));
    EXPECT_FLOAT_EQ(Truck().topSpeedKmh, 100.0f);
    EXPECT_FLOAT_EQ(Truck().driveTorque, 50000.0f);
    EXPECT_FALSE(Shown("/Targets/Arrow"));
    EXPECT_EQ(TaskPoints(), 30);
    EXPECT_FALSE(Shown("/Stops/Fuel"));
    EXPECT_EQ(Readout(), "0") << "until the next stop points the readout at itself";
    // Long enough for a wrongly started second sequence to finish, which would lift the score
    // above 30.
    Advance(6.0f);
    EXPECT_EQ(TaskPoints(), 30);
}

TEST_F(StopsTest, FuelStationWithoutBoostLeavesTheTruckAndArrowAlone) {
    Register<Level_3>("/Scripts/Level_3");
    // Shown beforehand, because the boosted stop hides the arrow and only a visible one can prove
    // that it was left alone.
    Object("/Targets/Arrow").SetActive(true);
    auto& stop = Activate<FuelStation>("/Stops/Fuel");
    // Cleared after the stop has started and still obeyed, so the flag is read during the sequence
    // and not at the start.
    stop.boostSpeed = false;
    const float topSpeed = Truck().topSpeedKmh;
    Advance(2.0f);
    Enter(stop);
    Advance(6.0f);
    EXPECT_EQ(TaskPoints(), 30);
    EXPECT_TRUE(Shown("/Targets/Arrow"));
    EXPECT_FLOAT_EQ(Truck().topSpeedKmh, topSpeed);
}

TEST_F(StopsTest, GasStationLetsTheTruckMoveWhileTheScreenDarkens) {
    Register<Level_5>("/Scripts/Level_5");
    auto& stop = Activate<Level5_GasStation>("/Stops/Gas");
    Advance(2.0f);
    Enter(stop);
    // 1.15 s is 69 frames, three short of the 72 in 1.2 s, so the truck is still free. The 0.1 s
    // below adds six and crosses the mark. FuelStation, by contrast, freezes the truck on entry.
    Advance(1.15f);
    EXPECT_FALSE(Frozen());
    EXPECT_TRUE(Shown("/Canvas/Driving/PauseButton"));
    Advance(0.1f);
    EXPECT_TRUE(Frozen());
    EXPECT_FALSE(Shown("/Canvas/Driving/PauseButton"));
    Advance(1.0f + 0.5f);
    EXPECT_FALSE(Frozen());
    EXPECT_TRUE(Shown("/Targets/Drop1"));  // lvl5_EndPoint[clipNum + 1]
    Advance(4.0f);
    EXPECT_EQ(TaskPoints(), 30);
    EXPECT_FALSE(Shown("/Stops/Gas"));
}

// Uses a pause to tell the two clocks apart: frames go on at 1/60 s of real time, while game time
// stands still.
TEST_F(StopsTest, PoliceStationRealTimeWaitRunsOutDuringAPauseWhileGameTimeWaitsHold) {
    Register<Level_6>("/Scripts/Level_6");
    auto& stop = Activate<PoliceStation>("/Stops/Police");
    Advance(2.0f);
    Enter(stop);
    Pause(true);
    // Far more than the 1.2 s wait, so a wait on real time would have opened the dialogue by now.
    Advance(5.0f);
    EXPECT_FALSE(Shown("/Canvas/Dialogue")) << "the 1.2 s of game time stand still";
    Pause(false);
    Advance(1.2f + 1.5f + 0.55f);
    EXPECT_FALSE(Frozen());
    EXPECT_TRUE(Shown("/Targets/Drop1"));
    EXPECT_TRUE(Shown("/Canvas/Dialogue"));
    Pause(true);
    // Game time adds nothing here, so only a real-time wait can close the dialogue, score and hide
    // the stop.
    Advance(7.1f);
    EXPECT_FALSE(Shown("/Canvas/Dialogue")) << "7 s of real time ran out in the pause";
    EXPECT_EQ(TaskPoints(), 30);
    EXPECT_FALSE(Shown("/Stops/Police"));
}

TEST_F(StopsTest, NextDestinationShowsTheMissionsNextTarget) {
    Register<Level_8>("/Scripts/Level_8");
    auto& stop = Activate<NextDestination>("/Stops/Destination");
    // The top speed of 100 checked at the end depends on this flag.
    stop.boostspeed = true;
    Advance(2.0f);
    Enter(stop);
    Advance(1.25f + 0.5f);
    EXPECT_TRUE(Shown("/Targets/Drop1"));
    Advance(4.0f);
    EXPECT_FLOAT_EQ(Truck().topSpeedKmh, 100.0f);
    EXPECT_EQ(TaskPoints(), 30);
}

TEST_F(StopsTest, HelpingPointSwapsTheContainersWithoutALatch) {
    Register<Level_8>("/Scripts/Level_8");
    // Has to be visible first, or the check that the swap hides it would pass without any swap.
    Object("/Cast/DummyTrucks/Dummy0").SetActive(true);
    auto& stop = Activate<HelpingPoint>("/Stops/Help");
    Advance(2.0f);
    Enter(stop);
    EXPECT_TRUE(Frozen());
    EXPECT_FALSE(Shown("/Targets/Oil1"));  // arrow2
    // The pause begins before the wait has run, so reaching the release and the score at all
    // proves that the wait ignores the time scale.
    Pause(true);
    Advance(1.25f);  // a real-time wait
    EXPECT_FALSE(Frozen());
    EXPECT_FALSE(Shown("/Targets/Oil0"));  // the level's container of model 0
    EXPECT_FALSE(Shown("/Cast/DummyTrucks/Dummy0"));
    EXPECT_TRUE(Shown("/Trailers/Trailer0"));  // the truck's own
    EXPECT_TRUE(Shown("/Targets/Drop1"));
    EXPECT_TRUE(Shown("/Targets/Arrow"));
    EXPECT_EQ(TaskPoints(), 30);
    EXPECT_FALSE(Shown("/Stops/Help"));
}

// Boarding differs from the other stops: it answers to the "Player" tag, sets up the timer and
// reward values for the drive and gives no task points.
TEST_F(StopsTest, BoardingTriggerTakesOnlyTheWalkingDriverAndHandsOverTheTruck) {
    auto& level = Register<Level1>("/Scripts/Level1");
    level.dummySelectedTruck = &Object("/Cast/DummyTrucks/Dummy0");
    Object("/Cast/DummyTrucks/Dummy0").SetActive(true);
    auto& stop = Activate<Trigger>("/Stops/Boarding");
    const std::string readout = Readout();
    Advance(2.0f);
    Enter(stop, "Truck");
    // Longer than the 1.25 s an accepted entry needs below, so a marker still showing means
    // refusal and not delay.
    Advance(1.5f);
    EXPECT_TRUE(Shown("/Stops/Boarding/Marker")) << "a truck does not board";
    // The same collider as before; only the tag differs, so the tag alone decides.
    Enter(stop, "Player");
    Advance(1.25f);
    EXPECT_FALSE(Shown("/Stops/Boarding/Marker"));
    EXPECT_TRUE(Shown("/Targets/End1"));
    EXPECT_FALSE(Shown("/Cast/DummyTrucks/Dummy0"));
    EXPECT_NEAR(Object("/Trucks/Truck0").transform.position().z, 40.0f, 1e-3f);  // at lvl_1_truck_Pos
    auto& timer = Get<Timer>("/Timer");
    EXPECT_FALSE(timer.stop);
    EXPECT_FLOAT_EQ(timer.totalTime, 200.0f);
    auto& truck = Get<PlayerSelection>("/Trucks");
    EXPECT_EQ(truck.amountToAdd, 50);
    EXPECT_EQ(truck.addAmount, 60);
    EXPECT_FLOAT_EQ(truck.rewardTime, 8.0f);
    EXPECT_FLOAT_EQ(truck.crashConsTime, 10.0f);
    EXPECT_EQ(TaskPoints(), 0);
    EXPECT_EQ(Readout(), readout) << "the boarding trigger leaves the readout alone";
    EXPECT_FALSE(Shown("/Stops/Boarding"));
}

TEST_F(StopsTest, MissingLevelContentIsReportedAndTheStopGoesOn) {
    auto& stop = Activate<FuelStation>("/Stops/Fuel");  // no Level_3 registered
    Advance(2.0f);
    Enter(stop);
    Advance(6.0f);
    // A lower bound, so the test does not depend on how many steps of the sequence ask for the
    // level.
    EXPECT_GE(LogCount("GameController: ref_Level_3 is absent"), 1);
    EXPECT_EQ(TaskPoints(), 30);
    EXPECT_FALSE(Frozen());
}

}  // namespace
