// Building the navigation mesh of a square yard with a grid of obstacles, and
// finding paths across it.
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "nav/NavSurface.h"
#include "nav/NavWorld.h"

#include <benchmark/benchmark.h>

namespace {

// A yard `side` metres across with a block every 10 m.
void MakeYard(Scene& scene, float side) {
    auto* ground = scene.CreateObject("Ground")->AddComponent<NavSurface>();
    ground->center = {0, -0.1f, 0};
    ground->size = {side, 0.2f, side};
    for (float x = -side / 2 + 5; x < side / 2; x += 10) {
        for (float z = -side / 2 + 5; z < side / 2; z += 10) {
            GameObject* block = scene.CreateObject("Block");
            block->transform.SetLocalPosition({x, 1, z});
            block->AddComponent<NavSurface>()->size = {3, 2, 3};
            block->GetComponent<NavSurface>()->walkable = false;
        }
    }
}

void BuildYardMesh(benchmark::State& state) {
    Engine engine;
    const float side = static_cast<float>(state.range(0));
    MakeYard(engine.scenes.CreateScene("yard"), side);
    NavWorld& world = NavWorld::Get();
    for (auto _ : state) {
        world.MarkDirty();
        benchmark::DoNotOptimize(world.EnsureBuilt());
    }
    state.counters["m2_per_s"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * side * side, benchmark::Counter::kIsRate);
}
BENCHMARK(BuildYardMesh)->Arg(50)->Arg(200)->Unit(benchmark::kMillisecond);

void PathAcrossYard(benchmark::State& state) {
    Engine engine;
    const float side = static_cast<float>(state.range(0));
    MakeYard(engine.scenes.CreateScene("yard"), side);
    NavWorld& world = NavWorld::Get();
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
