// The two tiers in the game's own city: the truck drives up and down the middle of a road
// through the city for two and a half minutes, so that cars cross the tiers' radius both
// ways many times, with the referee on. Nothing is counted off the road, through a red
// light, above a limit or not finite; no car is lost; no car comes back under physics
// where it overlaps another.
#include "core/GameController.h"
#include "engine/Engine.h"
#include "physics/BoxCollider.h"
#include "physics/RigidBody.h"
#include "store/PlayerPrefs.h"
#include "traffic/ES_AI_Speed_regulator.h"
#include "traffic/ES_AI_Traffic_Controller.h"
#include "traffic/LaneGap.h"
#include "traffic/TrafficWatch.h"
#include "vehicle/VehicleController.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

// Whether two boxes on the ground overlap (separating axes: the four sides' directions).
bool Overlap(const Footprint& a, const Footprint& b) {
    const glm::vec3 d = b.centre - a.centre;
    for (const glm::vec3& axis : {a.forward, a.right, b.forward, b.right}) {
        auto reach = [&](const Footprint& f) {
            return std::abs(glm::dot(f.forward, axis)) * f.halfLength + std::abs(glm::dot(f.right, axis)) * f.halfWidth;
        };
        if (std::abs(glm::dot(d, axis)) > reach(a) + reach(b)) return false;
    }
    return true;
}

class HandoverTest : public ::testing::Test {
protected:
    HandoverTest() {
        PlayerPrefs::UseMemoryStore(engine);
        std::string error;
        EXPECT_TRUE(engine.scenes.SetContentDir("content", &error)) << error;
        GameController::Instance(engine).levelNum = 2;
        EXPECT_TRUE(engine.scenes.LoadSceneNow("Gameplay", &error)) << error;
    }
    ~HandoverTest() override { PlayerPrefs::UseProfileStore(engine); }

    Engine engine;
};

TEST_F(HandoverTest, CarsChangeTierBothWaysManyTimesWithTheRefereeCountingNothing) {
    auto* spawner = engine.FindByPath("/City/Traffic/SpawnPoint")->GetComponent<ES_AI_Speed_regulator>();
    GameObject* watchObject = engine.FindByPath("/City/Traffic/Watch");
    GameObject* truck = engine.FindByPath("/Trucks/Truck0");
    ASSERT_TRUE(spawner && watchObject && truck);
    watchObject->SetActive(true);
    // The truck is moved by hand along the centre line, out of the lanes, and touches
    // nothing: only its place matters to the tiers.
    truck->GetComponent<VehicleController>()->SetEnabled(false);
    truck->GetComponent<RigidBody>()->isKinematic = true;
    truck->GetComponent<BoxCollider>()->SetEnabled(false);

    constexpr float speed = 12.0f, end = 230.0f, dt = 1.0f / 60.0f;
    const size_t slots = static_cast<size_t>(spawner->Amount);
    std::vector<bool> far(slots, false);
    float z = -end, way = 1.0f;
    int promotions = 0, demotions = 0;
    for (int frame = 0; frame < 150 * 60; ++frame) {
        z += way * speed * dt;
        if (std::abs(z) > end) way = -way;
        truck->transform.SetPosition({0.0f, 1.0f, z});
        truck->transform.SetRotation(glm::angleAxis(way > 0 ? 0.0f : glm::pi<float>(), glm::vec3(0, 1, 0)));
        engine.RunFrames(1);
        for (size_t i = 0; i < slots; ++i) {
            const ES_AI_Traffic_Controller* car = spawner->Entry(static_cast<int>(i));
            ASSERT_NE(car, nullptr) << "slot " << i << " lost at frame " << frame;
            if (far[i] && !car->farTier) {
                ++promotions;
                const Footprint mine = ES_AI_Speed_regulator::FootprintOf(*car->Body());
                for (size_t j = 0; j < slots; ++j) {
                    const ES_AI_Traffic_Controller* other = spawner->Entry(static_cast<int>(j));
                    if (j == i || !other) continue;
                    EXPECT_FALSE(Overlap(mine, ES_AI_Speed_regulator::FootprintOf(*other->Body())))
                        << "slot " << i << " came back over slot " << j << " at frame " << frame;
                }
            }
            if (!far[i] && car->farTier) ++demotions;
            far[i] = car->farTier;
        }
    }
    const auto* watch = watchObject->GetComponent<TrafficWatch>();
    EXPECT_EQ(watch->offRoad, 0);
    EXPECT_EQ(watch->redRunners, 0);
    EXPECT_EQ(watch->speedExcess, 0) << "fastest " << watch->fastestInZone;
    EXPECT_EQ(watch->notFinite, 0);
    EXPECT_GT(watch->redStops, 10);
    EXPECT_GT(promotions, 10);
    EXPECT_GT(demotions, 10);
    EXPECT_EQ(spawner->handovers, promotions + demotions);
}

}  // namespace
