// The whole traffic simulation on the 10 × 10 grid: N vehicles driving for 1,800 fixed
// steps of the game loop (AI rules, physics, trigger reports, lights and path upkeep;
// one frame per fixed step), one core. Reported as vehicle-updates per second.
#include "TrafficGrid.h"

#include "physics/RigidBody.h"
#include "traffic/ES_AI_Speed_regulator.h"
#include "traffic/ES_AI_Traffic_Controller.h"
#include "traffic/TrafficUnits.h"

#include <benchmark/benchmark.h>

namespace {
constexpr int steps = 1800;

void TrafficGridDrive(benchmark::State& state) {
    Engine engine;
    engine.SetFixedFrameRate(50.0f);  // one fixed step per frame
    TrafficGrid grid(engine, static_cast<int>(state.range(0)));
    engine.RunFrames(50);  // settled on their springs and under way
    for (auto _ : state) engine.RunFrames(steps);
    const double updates = static_cast<double>(state.iterations()) * steps * grid.vehicleCount();
    state.counters["vehicle_updates_per_s"] = benchmark::Counter(updates, benchmark::Counter::kIsRate);
    state.counters["ns_per_vehicle_step"] =
        benchmark::Counter(updates, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    double speeds = 0;
    int moving = 0;
    for (const auto& entry : grid.spawner().m_trafficcontroller) {
        if (const ES_AI_Traffic_Controller* v = entry.Get()) {
            speeds += v->currentspeed;
            moving += v->currentspeed > 5.0f;
        }
    }
    state.counters["mean_speed"] = speeds / grid.vehicleCount();  // they do drive
    state.counters["moving_share"] = static_cast<double>(moving) / grid.vehicleCount();
}
BENCHMARK(TrafficGridDrive)->Arg(10)->Arg(100)->Arg(660)->Arg(1000)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
