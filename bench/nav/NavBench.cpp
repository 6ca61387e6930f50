// Building the navigation mesh of a square yard with a grid of obstacles, updating it
// after one obstacle moved, and finding paths across it.
#include "NavYard.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "nav/NavWorld.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

namespace {

void BuildYardMesh(benchmark::State& state) {
    Engine engine;
    const float side = static_cast<float>(state.range(0));
    MakeYard(engine.scenes.CreateScene("yard"), side);
    NavWorld& world = NavWorld::Get(engine);
    for (auto _ : state) {
        world.RebuildAll();
        benchmark::DoNotOptimize(world.EnsureBuilt());
    }
    state.counters["m2_per_s"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * side * side, benchmark::Counter::kIsRate);
}
BENCHMARK(BuildYardMesh)->Arg(50)->Arg(200)->Unit(benchmark::kMillisecond);

// One block shifted 2 m along a lane, then the first query: the time until agents
// walk on a mesh that shows the block where it now stands. Each iteration takes the
// next block (and the one after puts it back), so the mean covers blocks inside a
// tile and blocks on the edges and corners of tiles alike; the slowest is reported too.
void MoveOneSurface(benchmark::State& state) {
    Engine engine;
    const float side = static_cast<float>(state.range(0));
    std::vector<GameObject*> blocks = MakeYard(engine.scenes.CreateScene("yard"), side);
    NavWorld& world = NavWorld::Get(engine);
    world.EnsureBuilt();
    size_t moves = 0;
    double slowest = 0.0;
    for (auto _ : state) {
        GameObject* block = blocks[(moves / 2) % blocks.size()];
        block->transform.Translate({moves % 2 == 0 ? 2.0f : -2.0f, 0.0f, 0.0f});
        ++moves;
        const auto start = std::chrono::steady_clock::now();
        world.MarkDirty();
        benchmark::DoNotOptimize(world.EnsureBuilt());
        const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
        slowest = std::max(slowest, took.count());
    }
    state.counters["slowest_ms"] = slowest;
}
BENCHMARK(MoveOneSurface)->Arg(200)->Unit(benchmark::kMillisecond);

void PathAcrossYard(benchmark::State& state) {
    Engine engine;
    const float side = static_cast<float>(state.range(0));
    MakeYard(engine.scenes.CreateScene("yard"), side);
    NavWorld& world = NavWorld::Get(engine);
    world.EnsureBuilt();
    std::vector<glm::vec3> corners;
    bool partial = false;
    std::string error;
    const float edge = side / 2 - 1;
    for (auto _ : state) {
        const bool found = world.FindPath({-edge, 0, -edge + 0.5f}, {edge, 0, edge - 0.5f}, corners, partial, error);
        benchmark::DoNotOptimize(found);
    }
    state.counters["corners"] = static_cast<double>(corners.size());
}
BENCHMARK(PathAcrossYard)->Arg(50)->Arg(200)->Unit(benchmark::kMicrosecond);

}  // namespace
