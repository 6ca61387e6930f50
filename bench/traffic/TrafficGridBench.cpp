// The whole traffic simulation on the 10 × 10 grid: N vehicles driving for 1,800 fixed
// steps of the game loop (AI rules, physics, trigger reports, lights and path upkeep;
// one frame per fixed step), one core. Reported as vehicle-updates per second, with the
// share of vehicles moving and their mean speed sampled every 100 steps over the run.
#include "TrafficGrid.h"

#include "physics/RigidBody.h"
#include "traffic/ES_AI_Speed_regulator.h"
#include "traffic/ES_AI_Traffic_Controller.h"
#include "traffic/TrafficUnits.h"

#include <benchmark/benchmark.h>

namespace {
constexpr int steps = 1800;
constexpr int sampleEvery = 100;
constexpr float movingSpeed = 5.0f;  // speed units

struct Flow {
    double movingShare = 0;
    double meanSpeed = 0;
    int samples = 0;

    void Sample(const TrafficGrid& grid) {
        double speeds = 0;
        int moving = 0;
        for (const auto& entry : grid.spawner().m_trafficcontroller) {
            if (const ES_AI_Traffic_Controller* v = entry.Get()) {
                speeds += v->currentspeed;
                moving += v->currentspeed > movingSpeed;
            }
        }
        movingShare += static_cast<double>(moving) / grid.vehicleCount();
        meanSpeed += speeds / grid.vehicleCount();
        ++samples;
    }
};

void Drive(benchmark::State& state, bool far) {
    Engine engine;
    engine.SetFixedFrameRate(50.0f);  // one fixed step per frame
    TrafficGrid grid(engine, static_cast<int>(state.range(0)));
    if (far) grid.AddDistantTruck();
    engine.RunFrames(50);  // settled on their springs and under way
    Flow flow;
    for (auto _ : state) {
        for (int done = 0; done < steps; done += sampleEvery) {
            engine.RunFrames(sampleEvery);
            flow.Sample(grid);
        }
    }
    const double updates = static_cast<double>(state.iterations()) * steps * grid.vehicleCount();
    state.counters["vehicle_updates_per_s"] = benchmark::Counter(updates, benchmark::Counter::kIsRate);
    state.counters["ns_per_vehicle_step"] =
        benchmark::Counter(updates, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["moving_share"] = flow.movingShare / flow.samples;  // mean over the samples
    state.counters["mean_speed"] = flow.meanSpeed / flow.samples;
}
// Every car under physics (no drivable vehicle in the scene).
void TrafficGridDrive(benchmark::State& state) { Drive(state, false); }
BENCHMARK(TrafficGridDrive)->Arg(10)->Arg(100)->Arg(660)->Arg(1000)->Iterations(1)->Unit(benchmark::kMillisecond);

// Every car in the far tier (a truck stands far outside the grid).
void TrafficGridFar(benchmark::State& state) { Drive(state, true); }
BENCHMARK(TrafficGridFar)->Arg(660)->Arg(1000)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
