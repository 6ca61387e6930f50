// The truck's sounds: the engine's pitch follows the speed, hard braking squeals, and
// each hit thuds louder the more damage it does.
#include "DrivingFixture.h"
#include "audio/AudioPlayer.h"
#include "driving/TruckSounds.h"
#include "driving/Truck_Health.h"
#include "physics/Collider.h"
#include "physics/RigidBody.h"
#include "vehicle/DrivenVehicle.h"
#include "vehicle/VehicleController.h"

namespace {
class TruckSoundsTest : public DrivingTest {
protected:
    TruckSoundsTest() {
        engine.SetFixedFrameRate(50);
        engine.RunFrames(101);  // past the damage cooldown that runs from the start
    }
    void DriveAt(float kmh, int frames = 5) {
        for (int i = 0; i < frames; ++i) {
            Get<RigidBody>("/Trucks/Truck0").SetVelocity({0.0f, 0.0f, kmh / 3.6f});
            engine.RunFrames(1);
        }
    }
    AudioPlayer& EnginePlayer() { return Get<AudioPlayer>("/Trucks/Truck0"); }
    AudioPlayer& Shots() { return Get<AudioPlayer>("/Trucks/Truck0/Sounds"); }
    TruckSounds& sounds = Get<TruckSounds>("/Trucks/Truck0/Sounds");
};
}  // namespace

TEST_F(TruckSoundsTest, EngineClipRisesAndFallsWithTheSpeedAndHoldsAtABandsEdge) {
    struct Step {
        float kmh;
        int gear;
    };
    // Top speed 80 km/h over three clips: edges at 26.7 and 53.3 km/h, a 3.2 km/h margin.
    for (Step s : {Step{0, 0}, Step{20, 0}, Step{28, 0}, Step{31, 1}, Step{50, 1}, Step{58, 2}, Step{52, 2},
                   Step{48, 1}, Step{10, 0}}) {
        DriveAt(s.kmh);
        EXPECT_EQ(sounds.gear, s.gear) << "at " << s.kmh << " km/h";
        EXPECT_EQ(EnginePlayer().clip, sounds.engineClips[s.gear]) << "at " << s.kmh << " km/h";
        EXPECT_TRUE(EnginePlayer().isPlaying()) << "the engine keeps sounding across a change";
    }
}

TEST_F(TruckSoundsTest, HardBrakingAtSpeedSquealsButNotWhenSlow) {
    Get<DrivenVehicle>("/Trucks/Truck0").SetEnabled(false);  // the test's brake holds
    Get<VehicleController>("/Trucks/Truck0").SetInput({0.0f, 0.0f, 1.0f});
    DriveAt(15);
    EXPECT_EQ(Shots().oneShotCount(), 0) << "slow tyres stay quiet";
    DriveAt(60);
    ASSERT_GE(Shots().oneShotCount(), 1);
    EXPECT_EQ(Shots().lastOneShot(), sounds.squealClip);
    const int squeals = Shots().oneShotCount();
    DriveAt(60, 10);  // 0.2 s: within the gap between two squeals
    EXPECT_EQ(Shots().oneShotCount(), squeals);
}

TEST_F(TruckSoundsTest, EachHitThudsLouderTheMoreItDamages) {
    auto& health = Get<Truck_Health>("/Trucks/Truck0");
    Get<RigidBody>("/Trucks/Truck0").SetVelocity({0.0f, 0.0f, 12 / 3.6f});
    health.OnTriggerEnter(Get<Collider>("/Road/Barrier"));  // a tenth of the gauge
    engine.RunFrames(1);
    ASSERT_EQ(Shots().oneShotCount(), 1);
    EXPECT_EQ(Shots().lastOneShot(), sounds.thudClip);
    const float first = Shots().lastOneShotScale();
    engine.RunFrames(150);
    health.OnTriggerEnter(Get<Collider>("/Road/Barrier"));  // two tenths
    engine.RunFrames(1);
    ASSERT_EQ(Shots().oneShotCount(), 2);
    EXPECT_GT(Shots().lastOneShotScale(), first);
    engine.RunFrames(50);
    EXPECT_EQ(Shots().oneShotCount(), 2) << "no thud without a hit";
}
