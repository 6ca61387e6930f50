// The world the bot drives in, as the generator made it: every stop on a road of the
// road map it plans with, and the traffic on the roads and moving.
#include "nav/RoadMap.h"

#include "core/GameController.h"
#include "engine/Engine.h"
#include "store/PlayerPrefs.h"
#include "traffic/ES_AI_Speed_regulator.h"
#include "traffic/ES_AI_Traffic_Controller.h"
#include "traffic/ES_TrafficLight_Controller.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <map>
#include <string>

namespace {
constexpr float halfRoad = 7.0f;  // metres from a centre line to the road's edge

class GameplayWorldTest : public ::testing::Test {
protected:
    GameplayWorldTest() {
        PlayerPrefs::UseMemoryStore(engine);
        std::string error;
        EXPECT_TRUE(roads.Load("content/maps/roads.json", error)) << error;
        EXPECT_TRUE(engine.scenes.SetContentDir("content", &error)) << error;
        GameController::Instance(engine).levelNum = 2;
        EXPECT_TRUE(engine.scenes.LoadSceneNow("Gameplay", &error)) << error;
    }
    ~GameplayWorldTest() override { PlayerPrefs::UseProfileStore(engine); }

    float OffRoad(const glm::vec3& p) const {
        float nearest = std::numeric_limits<float>::max();
        for (const RoadMap::Road& r : roads.roads()) {
            const glm::vec2 d = r.to - r.from, q(p.x, p.z);
            const float t = std::clamp(glm::dot(q - r.from, d) / glm::dot(d, d), 0.0f, 1.0f);
            nearest = std::min(nearest, glm::distance(q, r.from + t * d));
        }
        return nearest;
    }

    RoadMap roads;
    Engine engine;
};

TEST_F(GameplayWorldTest, EveryStopAndFinishLiesOnARoadTheBotCanPlanAlong) {
    int stops = 0;
    for (int mission = 1; mission <= 10; ++mission) {
        const std::string path = "/Missions/Mission" + std::to_string(mission) + "/Stops";
        const GameObject* list = engine.FindByPath(path);
        ASSERT_NE(list, nullptr) << path;
        for (const auto& stop : list->children()) {
            EXPECT_LT(OffRoad(stop->transform.position()), halfRoad) << stop->Path();
            ++stops;
        }
    }
    EXPECT_EQ(stops, 29);
}

TEST_F(GameplayWorldTest, TheTrafficFillsItsSlotsAndDrivesOnTheRoads) {
    const auto* spawner = engine.FindByPath("/City/Traffic/SpawnPoint")->GetComponent<ES_AI_Speed_regulator>();
    ASSERT_NE(spawner, nullptr);
    engine.RunFrames(60 * 60);  // a minute: the cars that stood at segment starts are under way
    // The path each vehicle drives over the next minute, sampled twice a second.
    std::vector<glm::vec3> last(static_cast<size_t>(spawner->Amount));
    std::vector<float> travelled(last.size(), 0.0f);
    for (int sample = 0; sample <= 120; ++sample) {
        for (size_t i = 0; i < last.size(); ++i) {
            const ES_AI_Traffic_Controller* vehicle = spawner->Entry(static_cast<int>(i));
            ASSERT_NE(vehicle, nullptr) << "slot " << i;
            const glm::vec3 p = vehicle->transform().position();
            EXPECT_LT(OffRoad(p), halfRoad) << "slot " << i << " at " << p.x << ", " << p.z;
            EXPECT_GT(p.y, 0.0f);
            EXPECT_LT(p.y, 3.0f);
            if (sample > 0) travelled[i] += glm::distance(p, last[i]);
            last[i] = p;
        }
        engine.RunFrames(30);
    }
    // Along the grid at town speed, slowed by corners, lights and the one ahead: no light
    // holds a car for the whole minute (a junction's round is under 60 s), and the usual
    // car covers most of a block and more.
    for (size_t i = 0; i < travelled.size(); ++i) EXPECT_GT(travelled[i], 15.0f) << "slot " << i;
    std::vector<float> sorted = travelled;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_GT(sorted[sorted.size() / 2], 100.0f) << "the median distance in a minute";
}

// The lights of a junction stand in two groups; over a few rounds, an east-west approach and
// a north-south one never have go (yellow or green) at once nor within the all-red pause of
// each other, while the two approaches of one road go together for a good part of it.
TEST_F(GameplayWorldTest, CrossingApproachesNeverGoTogetherAndOpposingOnesDo) {
    const GameObject* lights = engine.FindByPath("/City/Traffic/Lights");
    ASSERT_NE(lights, nullptr);
    // junction -> approach letter (E, N, W, S) -> its light
    std::map<std::string, std::map<char, const ES_TrafficLight_Controller*>> junctions;
    for (const auto& group : lights->children()) {
        const std::string junction = group->name.substr(0, group->name.size() - 1);
        for (const auto& light : group->children()) {
            if (light->name.rfind("Approach", 0) != 0) continue;
            junctions[junction][light->name.back()] = light->GetComponent<ES_TrafficLight_Controller>();
        }
    }
    ASSERT_EQ(junctions.size(), 21u);
    constexpr int allRedFrames = 3 * 60 - 2;
    std::map<std::string, int> togetherSteps, lastEastWest, lastNorthSouth;
    for (int frame = 0; frame < 60 * 60; ++frame) {
        engine.RunFrames(1);
        for (const auto& [junction, approaches] : junctions) {
            auto goes = [&](char side) {
                const auto found = approaches.find(side);
                return found != approaches.end() && found->second->mincounter >= 1.0f;
            };
            const bool eastWest = goes('E') || goes('W'), northSouth = goes('N') || goes('S');
            ASSERT_FALSE(eastWest && northSouth) << junction << " at frame " << frame;
            if (eastWest && lastNorthSouth.count(junction)) {
                ASSERT_GE(frame - lastNorthSouth[junction], allRedFrames) << junction << " at frame " << frame;
            }
            if (northSouth && lastEastWest.count(junction)) {
                ASSERT_GE(frame - lastEastWest[junction], allRedFrames) << junction << " at frame " << frame;
            }
            if (eastWest) lastEastWest[junction] = frame;
            if (northSouth) lastNorthSouth[junction] = frame;
            togetherSteps[junction] += (goes('E') && goes('W')) || (goes('N') && goes('S'));
        }
    }
    for (const auto& [junction, steps] : togetherSteps) EXPECT_GT(steps, 60 * 15) << junction;  // 15 s of the minute
}
}  // namespace
