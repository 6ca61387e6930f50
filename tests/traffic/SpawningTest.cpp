// The spawner on the fixture loop: when vehicles appear, which slot and which vehicle
// each tracks first, and the traffic driving the loop under real physics.
#include "EngineFixture.h"

#include "traffic/ES_AI_Speed_regulator.h"
#include "traffic/ES_AI_Traffic_Controller.h"
#include "traffic/ES_Assign_Path.h"
#include "traffic/TrafficWatch.h"

namespace {

class SpawningTest : public EngineFixture {
protected:
    SpawningTest() { UseContent("tests/fixtures/traffic"); }
    ES_AI_Speed_regulator& spawner() { return Get<ES_AI_Speed_regulator>("/SpawnPoint"); }
    int Live() {
        int live = 0;
        for (auto& v : spawner().Spawnvehicle) live += static_cast<bool>(v);
        return live;
    }
};

TEST_F(SpawningTest, AmountThreeSpawnsAtHalfASecondTenAndAHalfAndTwentyAndAHalfThenNoMore) {
    Load("TrafficSpawn");  // three slots, the default interval; its first frame started the spawner
    // One spawn node: each new vehicle first tracks the one spawned before it there
    // (the first one slot 0, the node's index at first).
    struct Sample {
        double at;
        int live, newestTracks;
    };
    const Sample samples[] = {{0.45, 0, -1},  {0.55, 1, 0},  {10.45, 1, -1}, {10.55, 2, 0},
                              {20.45, 2, -1}, {20.55, 3, 1}, {40, 3, -1}};
    for (const Sample& s : samples) {
        Run(s.at - engine.clock.time);
        EXPECT_EQ(Live(), s.live) << "at " << s.at << " s";
        if (s.newestTracks >= 0) {
            EXPECT_EQ(spawner().Entry(s.live - 1)->currentvehicle, s.newestTracks) << s.at;
        }
    }
    EXPECT_EQ(spawner().m_trafficcontroller.size(), 3u);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(spawner().m_trafficcontroller[i]->gameObject().name, "Car");
    EXPECT_EQ(Get<ES_Assign_Path>("/West/Node0").lastspawnedvehicleindex, 2);

    spawner().Amount = 5;  // raised during play: free slots at the end of both arrays
    engine.Frame();
    EXPECT_EQ(spawner().Spawnvehicle.size(), 5u);
    EXPECT_TRUE(spawner().Spawnvehicle[2]);
    EXPECT_FALSE(spawner().Spawnvehicle[4]);
    spawner().Amount = 2;
    engine.Frame();
    EXPECT_EQ(spawner().m_trafficcontroller.size(), 2u);
}

TEST_F(SpawningTest, WithoutTemplatesOrSpawnNodesNothingIsCreated) {
    Load("TrafficSpawn");
    spawner().SpwanVehiclePrefab.clear();
    Run(12);
    EXPECT_EQ(Live(), 0);
    Load("TrafficSpawn");
    spawner().SpawnPoints.clear();
    Run(12);
    EXPECT_EQ(Live(), 0);
}

}  // namespace
