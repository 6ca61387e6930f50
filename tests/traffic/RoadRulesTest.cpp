// The lights and speed-limit zones as the player's side obeys them (the autoplay bot).
#include "TrafficFixture.h"

#include "physics/BoxCollider.h"
#include "physics/RigidBody.h"
#include "traffic/ES_SetSpeedLimit.h"
#include "traffic/RoadRules.h"
#include "traffic/TrafficUnits.h"

#include <cmath>

namespace {

// Checks the speed limit that RoadRules gives a player-side vehicle near a light and a slow zone.
// The constructor builds the scene, runs one frame and has the rules observe it once. Each table
// row then places the truck through Limit, which sets its position, heading, speed and the light's
// phase, and compares the answer in km/h.
class RoadRulesTest : public TrafficFixture {
protected:
    RoadRulesTest() {
        light = Light("Light", {0, 0, 50});  // its zone reaches from z 35 to 65
        BoxCollider* slow = Zone("Slow", "SpeedLimit", {20, 0, 0}, {5, 3, 40});
        slow->gameObject().AddComponent<ES_SetSpeedLimit>()->SpeedLimit = 30.0f;
        truck = Object("Truck", {0, 0.5f, 0});
        truck->AddComponent<RigidBody>()->useGravity = false;
        truck->AddComponent<BoxCollider>()->size = {2.5f, 3, 10};
        engine.Frame();
        rules.Observe(scene);
    }

    // No frame runs between the writes and the question, so the answer belongs to exactly this
    // pose, speed and phase, and nothing moves on from one row to the next.
    float Limit(const glm::vec3& at, float yaw, float speed, float lightPhase) {
        truck->transform.SetLocalPosition(at);
        truck->transform.SetLocalRotation(Transform::FromEuler({0, yaw, 0}));
        truck->GetComponent<RigidBody>()->SetVelocity(truck->transform.forward() * speed);
        light->mincounter = lightPhase;
        return rules.LimitKmh(*truck, 2.5f, 45.0f);
    }

    ES_TrafficLight_Controller* light = nullptr;
    GameObject* truck = nullptr;
    RoadRules rules;
};

TEST_F(RoadRulesTest, RedStopsItShortOfTheLightYellowAndGreenAndOtherWaysDoNot) {
    // The truck's front is 5 ahead of its centre and it stops 1.5 short of the light.
    const float roomAt40 = 50.0f - 40.0f - 5.0f - 1.5f;
    struct Case {
        const char* name;
        glm::vec3 at;
        float yaw, speed, phase, limit;
    };
    // At z 40 the room is 50 - 40 - 5 - 1.5 = 3.5, so the limit is sqrt(2 * 2.5 * 3.5) = 4.18 m/s,
    // about 15.1 km/h. At z 43.5 the room is 0. From 15 m/s stopping takes 225 / 5 = 45 m, so red
    // no longer holds the truck.
    const Case cases[] = {
        {"red, in the zone", {0, 0.5f, 40}, 0, 5, 0, std::sqrt(2 * 2.5f * roomAt40) * 3.6f},
        {"red, at the stop line", {0, 0.5f, 43.5f}, 0, 0, 0, 0},
        {"yellow", {0, 0.5f, 40}, 0, 5, 1, 45},
        {"green", {0, 0.5f, 40}, 0, 5, 2, 45},
        {"red, before the zone", {0, 0.5f, 20}, 0, 10, 0, 45},
        {"red, heading the other way", {0, 0.5f, 40}, 180, 5, 0, 45},
        {"red, too close to stop at 15 m/s", {0, 0.5f, 40}, 0, 15, 0, 45},
        {"red, its front past the light", {0, 0.5f, 47}, 0, 0, 0, 45},
        {"in the slow zone", {20, 0.5f, 0}, 0, 5, 2, 30.0f / speedUnitsPerMetrePerSecond * 3.6f},
        {"just before the slow zone", {20, 0.5f, -30}, 0, 5, 2, 30.0f / speedUnitsPerMetrePerSecond * 3.6f},
        {"far before the slow zone", {20, 0.5f, -50}, 0, 5, 2, 45},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(Limit(c.at, c.yaw, c.speed, c.phase), c.limit, 1e-3f) << c.name;
    }
}

}  // namespace
