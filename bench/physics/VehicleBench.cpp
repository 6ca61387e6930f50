// Bullet cost of one fixed step of the physics world with the truck and N raycast
// vehicles driving in circles on flat ground: reported as vehicle-steps per second.
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "physics/BoxCollider.h"
#include "physics/PhysicsWheel.h"
#include "physics/PhysicsWorld.h"
#include "physics/RigidBody.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace {
// Keeps the components Cruise touches before each step, so no lookup is needed there; the pointers
// are never deleted here.
struct Vehicle {
    RigidBody* body;
    std::vector<PhysicsWheel*> wheels;
};

// The root's origin is the level of the wheel objects: the box starts there and rises, and four
// wheel children sit at the corners of track by wheelbase.
Vehicle MakeVehicle(Scene& scene, const glm::vec3& at, float mass, const glm::vec3& size, float track, float wheelbase,
                    float radius) {
    GameObject* root = scene.CreateObject("Vehicle");
    root->transform.SetLocalPosition(at);
    Vehicle v{root->AddComponent<RigidBody>(), {}};
    v.body->mass = mass;
    auto* box = root->AddComponent<BoxCollider>();
    box->size = size;
    // Raised by half its height, the box has its underside at the root's origin: the truck's 1.8 m
    // box spans 0 to 1.8.
    box->center = {0, size.y * 0.5f, 0};
    for (float x : {-track * 0.5f, track * 0.5f}) {
        for (float z : {-wheelbase * 0.5f, wheelbase * 0.5f}) {
            GameObject* w = root->CreateChild("Wheel");
            w->transform.SetLocalPosition({x, 0, z});
            auto* wheel = w->AddComponent<PhysicsWheel>();
            wheel->radius = radius;
            // Only the front pair steers, at a fixed angle, so each vehicle circles near its start
            // instead of driving off the ground.
            if (z > 0) wheel->steerAngle = 20.0f;
            v.wheels.push_back(wheel);
        }
    }
    return v;
}

// Holds about 30 km/h, as traffic does.
void Cruise(const Vehicle& v, float wheelTorque) {
    // Full torque below 8 m/s (28.8 km/h), none from there on; no brake is applied, so the speed
    // hovers around the limit.
    const float torque = v.body->speed() < 8.0f ? wheelTorque : 0.0f;
    for (PhysicsWheel* w : v.wheels) w->motorTorque = torque;
}

void TruckAndVehicles(benchmark::State& state) {
    Engine engine;
    Scene& scene = engine.scenes.CreateScene("bench");
    GameObject* ground = scene.CreateObject("Ground");
    ground->transform.SetLocalPosition({0, -0.5f, 0});
    // One metre thick and centred at -0.5, so its top is at y = 0.
    ground->AddComponent<BoxCollider>()->size = {4000, 1, 4000};

    const int count = static_cast<int>(state.range(0));
    const int side = static_cast<int>(std::ceil(std::sqrt(count + 1.0)));
    constexpr float spacing = 20.0f;
    std::vector<Vehicle> vehicles;
    // Must stay first: cruiseAll gives index 0 the truck's larger torque.
    vehicles.push_back(MakeVehicle(scene, {0, 0.85f, 0}, 6000, {2.4f, 1.8f, 7}, 2.2f, 5.0f, 0.5f));  // the truck
    for (int i = 1; i <= count; ++i) {
        const glm::vec3 at((i % side - side / 2) * spacing, 0.6f, (i / side - side / 2) * spacing);
        vehicles.push_back(MakeVehicle(scene, at, 1500, {1.8f, 1.2f, 4.2f}, 1.6f, 2.8f, 0.35f));
    }
    PhysicsWorld& world = engine.Service<PhysicsWorld>();
    const auto cruiseAll = [&vehicles] {
        Cruise(vehicles[0], 2500.0f);
        for (size_t i = 1; i < vehicles.size(); ++i) Cruise(vehicles[i], 300.0f);
    };
    for (int step = 0; step < 400; ++step) {  // settled and up to speed
        cruiseAll();
        world.Step();
    }

    for (auto _ : state) {
        // Torque depends on the current speed, so it is set before every step, but outside the
        // timed part.
        state.PauseTiming();
        cruiseAll();
        state.ResumeTiming();
        world.Step();
    }
    // The truck counts too: an argument of 10 gives 11 vehicle-steps per iteration.
    const double vehicleSteps = static_cast<double>(state.iterations()) * static_cast<double>(count + 1);
    state.counters["vehicle_steps_per_s"] = benchmark::Counter(vehicleSteps, benchmark::Counter::kIsRate);
    double speeds = 0;
    // A single reading after the last step, converted from m/s to km/h.
    for (const Vehicle& v : vehicles) speeds += v.body->speed() * 3.6;
    state.counters["mean_kmh"] = speeds / static_cast<double>(vehicles.size());  // they do drive
}
BENCHMARK(TruckAndVehicles)->Arg(10)->Arg(100)->Arg(1000)->Arg(3000)->Unit(benchmark::kMicrosecond);

}  // namespace
