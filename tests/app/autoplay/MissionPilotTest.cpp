// The bot in a mission, on the stops fixture: one straight road north through the
// truck's start, a fuel station on it at z 60.
#include "autoplay/MissionPilot.h"

#include "core/LevelManager.h"
#include "levels/Level_3.h"
#include "missions/FuelStation.h"
#include "missions/StopsFixture.h"
#include "nav/RoadMap.h"
#include "vehicle/VehicleInput.h"

namespace {
class MissionPilotTest : public StopsTest {
protected:
    MissionPilotTest() {
        roads.SetRoads({{{0, -50}, {0, 300}}}, 0.0f);
        engine.Service<VehicleInput>().Use(follower);
        Register<Level_3>("/Scripts/Level_3");
    }

    // Frames with a look after each, as the autoplay runs them.
    void Play(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            engine.Frame();
            pilot.Observe();
        }
    }

    RoadMap roads;
    std::shared_ptr<RouteFollower> follower = std::make_shared<RouteFollower>(engine);
    MissionPilot pilot{engine, roads, *follower};
};

TEST_F(MissionPilotTest, DrivesToTheReadoutsTargetAndCountsTheStopOnceItHasPlayed) {
    pilot.Observe();
    EXPECT_EQ(pilot.phase(), MissionPilot::Phase::Intro);  // nothing to drive to yet
    Activate<FuelStation>("/Stops/Fuel");
    pilot.Observe();
    EXPECT_EQ(pilot.phase(), MissionPilot::Phase::Driving);
    EXPECT_EQ(pilot.leg(), 1);
    EXPECT_EQ(pilot.target(), &Object("/Stops/Fuel"));
    EXPECT_NE(pilot.State().find("driving, leg 1 to /Stops/Fuel; truck at (0, 0)"), std::string::npos) << pilot.State();

    Play(20.0f);  // there under its own power, and the station's scene played through
    EXPECT_EQ(TaskPoints(), 30);
    EXPECT_FALSE(Shown("/Stops/Fuel"));
    EXPECT_NEAR(Object("/Trucks/Truck0").transform.position().z, 60.0f, 8.0f);
    // The station's next drop point is no stop of its own: no new leg.
    EXPECT_EQ(pilot.stopsPassed(), 1);
    EXPECT_EQ(pilot.leg(), 1);
}

TEST_F(MissionPilotTest, ATargetNoRoadReachesIsNamedInItsState) {
    roads.SetRoads({{{0, -50}, {0, 20}}, {{30, 40}, {30, 300}}},
                   0.0f);  // the second road, nearer the stop, never meets the first
    Object("/Stops/Fuel").transform.SetPosition({30, 1, 60});
    Activate<FuelStation>("/Stops/Fuel");
    pilot.Observe();
    EXPECT_NE(pilot.State().find("leg 1 to /Stops/Fuel: no road leads to the target"), std::string::npos)
        << pilot.State();
    Play(3.0f);
    EXPECT_LT(Truck().speedKmh(), 1.0f);  // it stays put rather than wander off
}

TEST_F(MissionPilotTest, TheOutcomeFlagsEndTheDrive) {
    Activate<FuelStation>("/Stops/Fuel");
    Play(2.0f);
    EXPECT_TRUE(follower->Driving());
    Get<LevelManager>("/Level").GameOver(true);
    pilot.Observe();
    EXPECT_EQ(pilot.phase(), MissionPilot::Phase::Lost);
    EXPECT_FALSE(follower->Driving());
    EXPECT_NE(pilot.State().find("lost, leg 1"), std::string::npos) << pilot.State();
}
}  // namespace
