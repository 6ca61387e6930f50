// Traffic cars and a vehicle that is no traffic car (the player's truck): a truck standing
// on a busy lane for a minute makes the cars queue behind it without touching it, and the
// queue drives off once the truck has gone.
#include "TrafficFixture.h"

#include "physics/BoxCollider.h"
#include "physics/RigidBody.h"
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

}  // namespace
