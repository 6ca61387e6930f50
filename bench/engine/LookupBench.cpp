// Lookups game code makes every step: a component on its own object, an engine service.
#include "engine/Engine.h"
#include "engine/Scene.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {
// Each N yields a separate type, so one template supplies the five filler components of an object,
// none of which matches a lookup of Wanted.
template <int N>
class Part : public Component {};
class Wanted : public Component {};
// No object is ever given one, so a lookup of it has to end in a miss.
class Absent : public Component {};

constexpr int objectCount = 10000;

// Objects of six components, the wanted one fourth.
std::vector<GameObject*> MakeObjects(Scene& scene) {
    std::vector<GameObject*> objects;
    for (int i = 0; i < objectCount; ++i) {
        GameObject* o = scene.CreateObject("o");
        o->AddComponent<Part<0>>();
        o->AddComponent<Part<1>>();
        o->AddComponent<Part<2>>();
        o->AddComponent<Wanted>();
        o->AddComponent<Part<3>>();
        o->AddComponent<Part<4>>();
        objects.push_back(o);
    }
    return objects;
}

// Call after the timed loop, since iterations() is 0 before it starts, and only if each iteration
// made objectCount lookups. kIsRate divides by elapsed seconds and kInvert flips that to seconds
// per lookup: 10 iterations are 100,000 lookups, and if they took 0.002 s the counter is 2e-8,
// shown as 20n.
void PerLookup(benchmark::State& state) {
    state.counters["ns_per_lookup"] = benchmark::Counter(static_cast<double>(state.iterations()) * objectCount,
                                                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void GetComponentFound(benchmark::State& state) {
    Engine engine;
    const auto objects = MakeObjects(engine.scenes.CreateScene("bench"));
    for (auto _ : state) {
        for (GameObject* o : objects) benchmark::DoNotOptimize(o->GetComponent<Wanted>());
    }
    PerLookup(state);
}
BENCHMARK(GetComponentFound)->Unit(benchmark::kMicrosecond);

void GetComponentMissing(benchmark::State& state) {
    Engine engine;
    const auto objects = MakeObjects(engine.scenes.CreateScene("bench"));
    for (auto _ : state) {
        for (GameObject* o : objects) benchmark::DoNotOptimize(o->GetComponent<Absent>());
    }
    PerLookup(state);
}
BENCHMARK(GetComponentMissing)->Unit(benchmark::kMicrosecond);

template <int N>
struct BenchService {
    explicit BenchService(Engine&) {}
    int value = N;
};

// With a handful of services made, as a game has.
void ServiceLookup(benchmark::State& state) {
    Engine engine;
    // Requested ahead of the loop so that whatever a first request costs stays out of the timing.
    engine.Service<BenchService<0>>();
    engine.Service<BenchService<1>>();
    engine.Service<BenchService<2>>();
    engine.Service<BenchService<3>>();
    engine.Service<BenchService<4>>();
    for (auto _ : state) {
        // Repeats objectCount times, though no objects exist here, so that the divisor in
        // PerLookup holds.
        for (int i = 0; i < objectCount; ++i) benchmark::DoNotOptimize(engine.Service<BenchService<2>>().value);
    }
    PerLookup(state);
}
BENCHMARK(ServiceLookup)->Unit(benchmark::kMicrosecond);

}  // namespace
