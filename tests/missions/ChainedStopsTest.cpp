// The toll plaza and the accident site: scenes of several lines chained through the
// typer's line-finished event.
#include "StopsFixture.h"

#include "audio/AudioPlayer.h"
#include "core/AllStuff.h"
#include "levels/Level_2.h"
#include "levels/Level_5.h"
#include "levels/Level_Instruction.h"
#include "missions/AccidentPoint.h"
#include "missions/TollPlazaStop.h"
#include "render/Animator.h"

namespace {

// Adds readings of the barrier arm and the music volume to the shared stop fixture. The tests
// register the level script that holds a stop's targets, activate the stop, let it arm and drive
// in; from there each finished line starts the next sequence.
class ChainedStopsTest : public StopsTest {
protected:
    float ArmAngle() {
        // Local angles read from 0 to 360, so an arm raised to -70 comes back as 290; subtracting
        // 360 restores the sign.
        const float x = Object("/Targets/Barrier/Arm").transform.localEulerAngles().x;
        return x > 180.0f ? x - 360.0f : x;
    }
    // The stops turn the music down to 0.1 for their dialogue and leave it at 0.3 when done.
    float Music() { return Get<AudioPlayer>("/Sound").volume(); }
};

TEST_F(ChainedStopsTest, TollPlazaPlaysItsThreeLinesThenOpensTheBarrierAndReleasesTheTruck) {
    Register<Level_2>("/Scripts/Level_2");
    auto& stop = Activate<TollPlazaStop>("/Stops/Toll");
    // An entry counts only once the stop is armed, so time has to pass before the truck drives in.
    Advance(2.0f);
    Enter(stop);
    EXPECT_TRUE(Frozen());
    EXPECT_FALSE(Shown("/Canvas/Driving/Controls"));
    Advance(1.25f);
    EXPECT_TRUE(Shown("/Cast/PoliceMan"));
    EXPECT_TRUE(stop.walking);
    EXPECT_TRUE(Get<Animator>("/Cast/PoliceMan").GetBool("IsWalking"));
    EXPECT_GT(LogCount("Working"), 0);
    // Taken once the officer is shown, so the distance measured later is his walk.
    const float startZ = Object("/Cast/PoliceMan").transform.position().z;

    Advance(4.5f);
    EXPECT_FALSE(stop.walking);
    EXPECT_GT(Object("/Cast/PoliceMan").transform.position().z, startZ + 1.0f) << "walked toward his destination";
    EXPECT_FLOAT_EQ(Music(), 0.1f);
    EXPECT_TRUE(Shown("/Canvas/Dialogue"));
    EXPECT_EQ(stop.dialogueIdex, 1);

    // The cursor rises as each line gives way to the next. Waiting on it avoids fixed typing
    // times, and the limit turns a chain that got stuck into a failure.
    ASSERT_TRUE(RunUntil([&] { return stop.dialogueIdex == 2; }, 10.0f));
    EXPECT_TRUE(Get<Animator>("/Cast/DriverContainer/Drivers/Driver0").GetBool("ShowCard"));
    ASSERT_TRUE(RunUntil([&] { return stop.dialogueIdex == 3; }, 10.0f));
    ASSERT_TRUE(RunUntil([&] { return stop.clearPath; }, 10.0f));
    EXPECT_FALSE(Frozen());
    EXPECT_TRUE(Shown("/Targets/End2"));
    EXPECT_TRUE(Shown("/Targets/Arrow"));
    EXPECT_TRUE(Shown("/Canvas/Driving/PauseButton")) << "the toll plaza never hides the pause button";

    // At 50 degrees a second the arm needs 1.4 s for its 70 degrees; a turn without a stop would
    // have reached 240 by now.
    Advance(4.8f);
    EXPECT_NEAR(ArmAngle(), -70.0f, 0.01f);
    // The cursor ends past the three sequences, so a later line end from elsewhere finds nothing
    // to play.
    EXPECT_EQ(stop.dialogueIdex, 4);
    EXPECT_EQ(TaskPoints(), 30);
    EXPECT_FLOAT_EQ(Music(), 0.3f);
    EXPECT_FALSE(Shown("/Stops/Toll"));
}

TEST_F(ChainedStopsTest, TollPlazaPausedWhileTheBarrierTurnsFinishesOnRealTimeWithTheArmStill) {
    Register<Level_2>("/Scripts/Level_2");
    auto& stop = Activate<TollPlazaStop>("/Stops/Toll");
    Advance(2.0f);
    Enter(stop);
    ASSERT_TRUE(RunUntil([&] { return stop.clearPath; }, 30.0f));
    // The arm must be caught in mid-turn: half a second is well short of the 1.4 s it needs.
    Advance(0.5f);
    Pause(true);
    const float angle = ArmAngle();
    EXPECT_NEAR(angle, -25.0f, 1.0f);  // half a second at 50 degrees a second
    // The turn follows game time and stands still, while the waits after it follow real time and
    // still finish the stop.
    Advance(5.0f);
    EXPECT_FLOAT_EQ(ArmAngle(), angle);
    EXPECT_EQ(TaskPoints(), 30) << "the real-time waits ran on";
    EXPECT_FALSE(Shown("/Stops/Toll"));
}

TEST_F(ChainedStopsTest, ALineThatIsNotTheStopsOwnDoesNothingWhileItsCursorIsZero) {
    Register<Level_2>("/Scripts/Level_2");
    auto& toll = Activate<TollPlazaStop>("/Stops/Toll");
    auto& accident = Activate<AccidentPoint>("/Stops/Accident");
    // Raises the shared event as if some other line had ended. Both stops hear it, and a cursor of
    // 0 means that neither has started its own dialogue.
    Level_Instruction::typerHandler(engine).Invoke();
    Advance(1.0f);
    EXPECT_EQ(toll.dialogueIdex, 0);
    EXPECT_EQ(accident.dialogueIdex, 0);
    EXPECT_FALSE(Shown("/Cast/PoliceMan"));
    EXPECT_FALSE(Shown("/Canvas/Dialogue"));
}

TEST_F(ChainedStopsTest, ALineEndWithACursorOutsideTheStopsSequencesDoesNothing) {
    Register<Level_2>("/Scripts/Level_2");
    Register<Level_5>("/Scripts/Level_5");
    auto& toll = Activate<TollPlazaStop>("/Stops/Toll");
    auto& accident = Activate<AccidentPoint>("/Stops/Accident");
    // One value below the range, then values just past and far past its end. For the accident site
    // 4 still names its last sequence, so it gets 5 in that round.
    for (int32_t cursor : {-1, 4, 5, 100}) {
        SCOPED_TRACE(cursor);
        toll.dialogueIdex = cursor;                        // the toll plaza has three sequences
        accident.dialogueIdex = cursor == 4 ? 5 : cursor;  // the accident site four
        Level_Instruction::typerHandler(engine).Invoke();
        Advance(1.0f);
        EXPECT_EQ(toll.dialogueIdex, cursor);
        EXPECT_TRUE(Shown("/Stops/Toll"));
        EXPECT_TRUE(Shown("/Stops/Accident"));
        EXPECT_FALSE(Shown("/Canvas/Dialogue"));
        EXPECT_EQ(TaskPoints(), 0);
    }
}

TEST_F(ChainedStopsTest, AccidentSiteArmsAfterFiveSecondsAndPlaysItsFourLines) {
    Register<Level_5>("/Scripts/Level_5");
    auto& stop = Activate<AccidentPoint>("/Stops/Accident");
    // Read before the stop starts, to compare with the value after the whole scene.
    const float engineSound = Truck().engineVolumeCap;
    // The entry at 4 s is ignored; 4.0 + 1.1 = 5.1 s is just past the arming time, so the second
    // one counts.
    Advance(4.0f);
    Enter(stop);
    EXPECT_FALSE(Frozen()) << "armed only after 5 s";
    Advance(1.1f);
    Enter(stop);
    EXPECT_TRUE(Frozen());
    EXPECT_FALSE(Shown("/Stops/Accident/Marker"));
    // The first part covers the black screen, the second the wait until the first line begins.
    Advance(1.25f + 3.05f);
    EXPECT_TRUE(Shown("/Cast/PoliceCar"));
    EXPECT_TRUE(Shown("/Cast/Mobiles/Mobile0"));
    EXPECT_EQ(stop.dialogueIdex, 1);
    EXPECT_FLOAT_EQ(Music(), 0.1f);

    // By the third cursor step the ambulance has taken the wreck's place and the phones are put
    // away.
    ASSERT_TRUE(RunUntil([&] { return stop.dialogueIdex == 3; }, 30.0f));
    EXPECT_TRUE(Shown("/Targets/Ambulance"));
    EXPECT_FALSE(Shown("/Targets/Wreck"));
    EXPECT_FALSE(Shown("/Cast/Mobiles/Mobile0"));
    ASSERT_TRUE(RunUntil([&] { return !Shown("/Stops/Accident"); }, 30.0f));
    EXPECT_FALSE(Frozen());
    EXPECT_TRUE(Shown("/Targets/Drop0"));
    EXPECT_FALSE(Shown("/Targets/Ambulance"));
    EXPECT_FALSE(Shown("/Cast/PoliceMan"));
    EXPECT_EQ(Truck().engineVolumeCap, engineSound) << "the accident site leaves the engine sound alone";
    EXPECT_EQ(TaskPoints(), 30);
    EXPECT_FLOAT_EQ(Music(), 0.3f);
}

TEST_F(ChainedStopsTest, TollPlazaWithoutTheOfficersPartsOrTheArmSaysSoOnceAndPlaysOn) {
    auto& level = Register<Level_2>("/Scripts/Level_2");
    // Cleared before the stop is activated, so the whole sequence runs without these parts.
    level.barrierHandle = nullptr;
    level.policeManDestination = nullptr;
    Get<AllStuff>("/Stuff").policeMan = Object("/Cast").CreateChild("Officer");  // no animator, no agent
    auto& stop = Activate<TollPlazaStop>("/Stops/Toll");
    Advance(2.0f);
    Enter(stop);
    // The walk and the turn must end by time alone, since there is no officer moving and no arm to
    // reach its angle. The limit catches a stop that waits forever.
    ASSERT_TRUE(RunUntil([&] { return !Shown("/Stops/Toll"); }, 60.0f));
    EXPECT_EQ(LogCount("TollPlazaStop: Animator of /Cast/Officer is absent"), 1);
    EXPECT_EQ(LogCount("TollPlazaStop: NavAgent of /Cast/Officer is absent"), 1);
    EXPECT_EQ(LogCount("Level_2: policeManDestination is absent"), 1) << "said once, not every frame of the walk";
    EXPECT_EQ(LogCount("Level_2: barrierHandle is absent"), 1) << "said once, not every frame of the turn";
    EXPECT_GT(LogCount("Working"), 0);
    EXPECT_FALSE(Frozen());
    EXPECT_EQ(TaskPoints(), 30);
}

TEST_F(ChainedStopsTest, AccidentSiteWithAPoliceCarWithoutItsAnimationSaysSoAndPlaysOn) {
    Register<Level_5>("/Scripts/Level_5");
    // A bare object stands in for the car: it can be shown but has no animator to play.
    Get<AllStuff>("/Stuff").policeCar = Object("/Cast").CreateChild("Car");
    auto& stop = Activate<AccidentPoint>("/Stops/Accident");
    Advance(5.0f);
    Enter(stop);
    // The task points below are paid even though the car's animation never ran.
    ASSERT_TRUE(RunUntil([&] { return !Shown("/Stops/Accident"); }, 60.0f));
    EXPECT_EQ(LogCount("AccidentPoint: Animator of /Cast/Car is absent"), 1);
    EXPECT_FALSE(Frozen());
    EXPECT_EQ(TaskPoints(), 30);
}

}  // namespace
