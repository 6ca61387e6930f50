// Traffic cars and the vehicles ahead of them that they must not run into: a truck (no
// traffic car) standing on a busy lane for a minute makes the cars queue behind it without
// touching it, and the queue drives off once the truck has gone; a car turning left on
// green gives way to the oncoming car.
#include "TrafficFixture.h"

#include "physics/BoxCollider.h"
#include "physics/RigidBody.h"
#include "traffic/ES_TrafficLight_Controller.h"
#include "vehicle/VehicleController.h"

#include <algorithm>

namespace {

class VehicleAheadTest : public TrafficFixture {
protected:
    static constexpr float truckHalfLength = 6.0f;
    static constexpr float carHalfLength = 2.1f;

    GameObject* Truck(const glm::vec3& at) {
        GameObject* truck = Object("Truck", at);
        truck->tag = "Truck";
        truck->AddComponent<RigidBody>()->mass = 9000;
        auto* box = truck->AddComponent<BoxCollider>();
        box->size = {2.6f, 3.0f, 2 * truckHalfLength};
        box->center = {0, 1.0f, 0};
        truck->AddComponent<VehicleController>()->SetEnabled(false);  // standing, engine off
        return truck;
    }
};

TEST_F(VehicleAheadTest, CarsQueueBehindATruckStandingOnTheirLaneForAMinuteAndDriveOffWhenItLeaves) {
    std::vector<glm::vec3> road;
    for (float z = 0; z <= 600; z += 50) road.push_back({0, 0.55f, z});
    GameObject* lane = Path("Lane", road);
    constexpr int cars = 8;
    std::vector<ES_AI_Traffic_Controller*> queue;
    for (int i = 0; i < cars; ++i) {
        ES_AI_Traffic_Controller* car = Vehicle("Car" + std::to_string(i), {0, 0.55f, 40.0f - 14.0f * i}, 0.0f, i);
        car->path = lane;
        car->currentnode = 1;
        car->currentvehicle = std::max(i - 1, 0);  // each tracks the car ahead of it
        queue.push_back(car);
    }
    const glm::vec3 stop{0, 0.55f, 160};
    GameObject* truck = Truck(stop);
    const float truckRear = stop.z - truckHalfLength;

    float closest = 1e9f;  // the least free road left behind the truck
    int steps = 0;
    while (engine.clock.time < 60.0) {
        engine.Frame();
        ++steps;
        for (const ES_AI_Traffic_Controller* car : queue) {
            closest = std::min(closest, truckRear - (car->transform().position().z + carHalfLength));
        }
    }
    EXPECT_GT(closest, 0.5f) << "no car touched the truck";
    const glm::vec3 moved = truck->transform.position() - stop;
    EXPECT_LT(glm::length(glm::vec2(moved.x, moved.z)), 0.05f) << "nothing pushed it";
    for (const ES_AI_Traffic_Controller* car : queue) {
        EXPECT_LT(car->currentspeed, 1.0f) << car->gameObject().name << " stands in the queue";
        EXPECT_LT(car->transform().position().z, truckRear) << car->gameObject().name;
    }
    const float tail = queue.back()->transform().position().z;
    // Cars keep their distnaceapartAI (20) to the car ahead.
    EXPECT_GT(tail, truckRear - cars * 22.0f) << "the queue closed up behind the truck";

    truck->SetActive(false);  // it drove away
    Run(40);
    for (const ES_AI_Traffic_Controller* car : queue) {
        EXPECT_GT(car->transform().position().z, stop.z + 20.0f) << car->gameObject().name << " drove on";
    }
}

// A left turn at a green light with its stop line at z 30 (heading +z; left is -x), and
// an oncoming car in the lane 7 m to its left, coming down from z 110 when `oncoming`.
struct LeftTurnRun {
    bool yielded = false;
    float furthestWhileYielding = -1e9f;  // along its way in
    double turnedAt = -1.0;               // when it was well into the road on its left
    double oncomingPassedAt = -1.0;
    float closest = 1e9f;  // between the two cars
};

class GivingWayTest : public VehicleAheadTest {
protected:
    LeftTurnRun Run(bool oncoming) {
        BoxCollider* zone = Zone("Light", "TrafficLight", {0, 0, 30}, {5, 3, 40});
        zone->center = {0, 1.5f, -20};
        auto* light = zone->gameObject().AddComponent<ES_TrafficLight_Controller>();
        GameObject* turn =
            Path("Turn", {{0, 0.55f, 30}, {-2, 0.55f, 38}, {-6, 0.55f, 43}, {-12, 0.55f, 45.5f}, {-80, 0.55f, 45.5f}});
        ES_AI_Traffic_Controller* car = Vehicle("Turner", {0, 0.55f, 0}, 0.0f, 0);
        car->path = turn;
        ES_AI_Traffic_Controller* other = nullptr;
        if (oncoming) {
            other = Vehicle("Oncoming", {-7, 0.55f, 110}, 180.0f, 1);
            other->currentvehicle = 1;
            other->path = Path("Down", {{-7, 0.55f, 90}, {-7, 0.55f, -200}});
        }
        engine.Frame();             // the light's start puts it out of its turn
        light->CycleSpeed = 0.01f;  // green for the whole run
        light->DoCycle = light->Getready = true;
        light->mincounter = 2;
        LeftTurnRun run;
        while (engine.clock.time < 40.0) {
            engine.Frame();
            const glm::vec3 p = car->transform().position();
            if (car->R_brake_yield) {
                run.yielded = true;
                run.furthestWhileYielding = std::max(run.furthestWhileYielding, p.z);
            }
            if (p.x < -15.0f && run.turnedAt < 0) run.turnedAt = engine.clock.time;
            if (!other) continue;
            const glm::vec3 q = other->transform().position();
            if (q.z < 25.0f && run.oncomingPassedAt < 0) run.oncomingPassedAt = engine.clock.time;
            run.closest = std::min(run.closest, glm::distance(p, q));
        }
        return run;
    }
};

TEST_F(GivingWayTest, TurningLeftOnGreenItWaitsForTheOncomingCarThenTurns) {
    const LeftTurnRun run = Run(true);
    EXPECT_TRUE(run.yielded);
    EXPECT_LT(run.furthestWhileYielding, 30.0f) << "it waited before the stop line";
    EXPECT_GT(run.turnedAt, run.oncomingPassedAt) << "it turned after the oncoming car went by";
    EXPECT_GT(run.oncomingPassedAt, 0.0) << "the oncoming car came through";
    EXPECT_GT(run.closest, 4.0f) << "they never met";
}

TEST_F(GivingWayTest, TurningLeftOnGreenWithNothingComingItDoesNotWait) {
    const LeftTurnRun run = Run(false);
    EXPECT_FALSE(run.yielded);
    EXPECT_GT(run.turnedAt, 0.0);
}

}  // namespace
