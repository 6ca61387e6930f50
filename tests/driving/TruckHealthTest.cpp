/*
 * Checks how hits, water and an empty tank drain the truck's gauges and end the mission. Each test
 * delivers contacts to Truck_Health by hand, then runs frames to let the cooldown or the wait
 * before the game end pass, and reads the result from the damage gauge, the LevelManager's game
 * over flag and the shown objects. Hits must be more than 2 s apart to count, which is why most
 * tests put 3 s between them.
 */
#include "DrivingFixture.h"
#include "core/LevelManager.h"
#include "driving/PlayerSelection.h"
#include "driving/Truck_Health.h"
#include "physics/Collider.h"
#include "physics/RigidBody.h"
#include "ui/Image.h"
#include "vehicle/VehicleController.h"

#include <vector>

namespace {
// The gameplay fixture at 50 frames a second (0.8 s and 1.2 s are whole frames).
// Contacts are delivered straight to the truck at a speed set on its body, so each
// hit happens at exactly the speed the case names.
class TruckHealthTest : public DrivingTest {
protected:
    TruckHealthTest() {
        engine.SetFixedFrameRate(50);
        engine.RunFrames(101);  // past the 2 s cooldown that also runs from the start
    }
    // Sets the speed and delivers the contact with no frame in between, so physics cannot change
    // the speed first. The default volume is a barrier; the lake stands for water.
    void HitAt(float kmh, const char* volume = "/Road/Barrier") {
        Get<RigidBody>("/Trucks/Truck0").SetVelocity({0.0f, 0.0f, kmh / 3.6f});
        health.OnTriggerEnter(Get<Collider>(volume));
    }
    // Adding a half before the cast rounds to the nearest frame, so a product just under a whole
    // number does not lose one: 1.5 s gives 75 frames.
    void Seconds(float s) { engine.RunFrames(static_cast<int>(s * 50 + 0.5f)); }
    float Health() { return Get<Image>("/Canvas/Driving/Damage").fillAmount(); }
    bool Lost() { return Get<LevelManager>("/Level").GameOver(); }

    Truck_Health& health = Get<Truck_Health>("/Trucks/Truck0");
};

struct HitCase {
    const char* name;
    std::vector<float> speeds;  // km/h, one hit every 3 s
    std::vector<float> fills;   // damage gauge after each hit
};

class HitSteps : public TruckHealthTest, public ::testing::WithParamInterface<HitCase> {};
}  // namespace

// The gauge is read before any frame runs, so the damage must be applied inside the contact call
// itself. The 3 s wait then outlasts the cooldown for the next hit.
TEST_P(HitSteps, DamageGrowsWithEachCountedHit) {
    const HitCase& c = GetParam();
    for (size_t i = 0; i < c.speeds.size(); ++i) {
        HitAt(c.speeds[i]);
        EXPECT_NEAR(Health(), c.fills[i], 1e-5) << "hit " << i + 1 << " at " << c.speeds[i] << " km/h";
        Seconds(3);
    }
    EXPECT_FALSE(Lost());
}

// From 10 km/h the steps are 0.1, 0.2, 0.3, so the gauge falls 1, 0.9, 0.7, 0.4. From 1 to below 8
// km/h they are 0.1, 0.15, 0.2, giving 0.9, 0.75, 0.55. Speeds from 8 to below 10 and below 1 cost
// nothing and leave the step alone: the hit at 10 after three free ones still costs 0.1.
INSTANTIATE_TEST_SUITE_P(TruckHealth, HitSteps,
                         ::testing::Values(HitCase{"Fast", {12, 12, 12}, {0.9f, 0.7f, 0.4f}},
                                           HitCase{"Slow", {5, 5, 5}, {0.9f, 0.75f, 0.55f}},
                                           HitCase{"GapFromEightToTen", {9, 8, 9.99f, 10}, {1, 1, 1, 0.9f}},
                                           HitCase{"JustBelowEight", {7.9f, 7.9f}, {0.9f, 0.75f}},
                                           HitCase{"BelowOne", {0.5f, 1}, {1, 0.9f}}),
                         [](const auto& info) { return std::string(info.param.name); });

// A contact inside the cooldown is ignored and does not extend it: the hit at 2.5 s counts
// although another came at 1.5 s. A contact outside the cooldown starts it again even when it does
// no damage.
TEST_F(TruckHealthTest, ContactsInsideTheCooldownCountOnceAndAnyContactRestartsIt) {
    HitAt(12);
    Seconds(1.5f);
    HitAt(12);
    EXPECT_NEAR(Health(), 0.9f, 1e-5);
    Seconds(1.0f);  // 2.5 s after the counted hit, 1 s after the ignored one
    HitAt(12);
    EXPECT_NEAR(Health(), 0.7f, 1e-5);

    Seconds(3);
    HitAt(9);  // no damage, but it restarts the cooldown
    Seconds(1);
    HitAt(12);
    EXPECT_NEAR(Health(), 0.7f, 1e-5);
    // Now 2.5 s after the 9 km/h contact its cooldown is over, so only the untagged contact can be
    // what blocks the last hit.
    Seconds(1.5f);
    Get<Collider>("/Road").gameObject().tag = "Untagged";
    health.OnTriggerEnter(Get<Collider>("/Road"));  // untagged: restarts it too
    Seconds(1);
    HitAt(12);
    EXPECT_NEAR(Health(), 0.7f, 1e-5);
}

// The four steps 0.1, 0.2, 0.3 and 0.4 add up to the whole gauge, so the fourth hit is the wreck
// and the 3 s after it cover the 1.2 s wait.
TEST_F(TruckHealthTest, TheWreckEndsTheMissionAfterOnePointTwoRealSeconds) {
    for (int i = 0; i < 4; ++i) {
        HitAt(12);
        Seconds(3);
        if (i < 3) {
            EXPECT_FALSE(Lost());
        }
    }
    EXPECT_FLOAT_EQ(Health(), 0.0f);  // 0.4 - 0.4
    ASSERT_TRUE(Lost());
    PlayerSelection& player = Get<PlayerSelection>("/Trucks");
    EXPECT_FALSE(player.enabled());
    EXPECT_FALSE(Shown("/Trucks/Truck0"));
    EXPECT_FALSE(Shown("/Missions/Mission0"));
    EXPECT_TRUE(Shown("/Canvas/Over"));
    EXPECT_EQ(LogCount("GameOver"), 0);  // this game end writes no log line
}

// At time scale 0 a wait in game time would never end. 59 frames of 0.02 s make 1.18 s, and the
// 60th reaches 1.2 s.
TEST_F(TruckHealthTest, WaterEndsTheMissionAtAnyHealthAndTheWaitRunsThroughAPause) {
    HitAt(30, "/Road/Lake");
    EXPECT_FLOAT_EQ(Health(), 1.0f);
    EXPECT_FALSE(Shown("/Canvas/Driving/Controls"));
    EXPECT_FALSE(Shown("/Canvas/Driving/MiniMap"));
    engine.clock.timeScale = 0.0f;
    engine.RunFrames(59);
    EXPECT_FALSE(Lost());
    engine.Frame();  // 1.2 s of real time
    EXPECT_TRUE(Lost());
    EXPECT_FALSE(Get<LevelManager>("/Level").GameWin());
}

// Game over is cleared by hand so that a second one can be seen. An unchanged temp shows that the
// damage step did not grow with the new hit.
TEST_F(TruckHealthTest, OnceWreckedTheNextCountedHitEndsItAgainWithoutMoreDamage) {
    for (int i = 0; i < 4; ++i) {
        HitAt(12);
        Seconds(3);
    }
    Get<LevelManager>("/Level").GameOver(false);
    Object("/Trucks/Truck0").SetActive(true);  // the game end hid it
    Seconds(3);
    const float step = health.temp;
    HitAt(12);
    Seconds(1.5f);
    EXPECT_EQ(health.temp, step);
    EXPECT_TRUE(Lost());
}

TEST_F(TruckHealthTest, AnEmptyTankShowsTheMessageForPointEightSecondsThenFades) {
    Image& cover = Get<Image>("/Fader");
    Get<VehicleController>("/Trucks/Truck0").SetFuelLevel(40);
    engine.Frame();
    EXPECT_FLOAT_EQ(Get<Image>("/Canvas/Driving/Fuel").fillAmount(), 0.4f);
    Get<VehicleController>("/Trucks/Truck0").SetFuelLevel(0);
    engine.Frame();
    EXPECT_FLOAT_EQ(Get<Image>("/Canvas/Driving/Fuel").fillAmount(), 0.0f);
    EXPECT_TRUE(Shown("/Canvas/Driving/LowFuel"));
    engine.RunFrames(39);
    EXPECT_TRUE(Shown("/Canvas/Driving/LowFuel"));
    EXPECT_FALSE(cover.enabled());
    engine.Frame();  // 0.8 s
    EXPECT_FALSE(Shown("/Canvas/Driving/LowFuel"));
    EXPECT_FALSE(Shown("/Canvas/Driving/Controls"));
    engine.Frame();
    EXPECT_TRUE(cover.enabled());  // the fade-out has begun
    engine.RunFrames(60);
    EXPECT_TRUE(Lost());
    // The tank stays empty for 6 s more, so a sequence that started again would show up here.
    engine.RunFrames(300);
    EXPECT_EQ(LogCount("lowFuelMessage"), 0);
    EXPECT_FALSE(Shown("/Canvas/Driving/LowFuel"));  // the fuel game end started once
}

// Only the first hit needs the damage gauge, and its absence is logged once. Water must end the
// mission without either gauge.
TEST_F(TruckHealthTest, MissingGaugesAreReportedAndTheTruckStillEndsInWater) {
    health.crashImg = nullptr;
    health.petrolImg = nullptr;
    Seconds(3);
    HitAt(12);
    EXPECT_EQ(LogCount("Truck_Health: crashImg is absent"), 1);
    Seconds(3);
    HitAt(12, "/Road/Lake");
    Seconds(1.5f);
    EXPECT_TRUE(Lost());
}

// The fuel level alone starts the ending. 3 s cover the 0.8 s message and the 1.2 s that follow.
TEST_F(TruckHealthTest, AnEmptyTankEndsTheMissionEvenWithoutAFuelGauge) {
    health.petrolImg = nullptr;
    Get<VehicleController>("/Trucks/Truck0").SetFuelLevel(0);
    engine.Frame();
    EXPECT_TRUE(Shown("/Canvas/Driving/LowFuel"));
    Seconds(3);
    EXPECT_TRUE(Lost());
}
