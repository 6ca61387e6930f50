// World poses read through deep hierarchies: with nothing moved, and after every
// root moved (each read then has a chain of six to bring up to date).
#include "engine/Engine.h"
#include "engine/Scene.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {
constexpr int chainCount = 10000;
constexpr int depth = 6;  // the leaf is the sixth object from the root

struct Chains {
    std::vector<GameObject*> roots;
    std::vector<GameObject*> leaves;
};

Chains MakeChains(Scene& scene) {
    Chains chains;
    for (int i = 0; i < chainCount; ++i) {
        GameObject* object = scene.CreateObject("Root");
        object->transform.SetLocalPosition(
            {static_cast<float>(i % 100) * 10.0f, 0.0f, static_cast<float>(i / 100) * 10.0f});
        chains.roots.push_back(object);
        for (int level = 1; level < depth; ++level) {
            object = object->CreateChild("Part");
            object->transform.SetLocalPosition({0.5f, 0.25f, 1.0f});
            object->transform.SetLocalEulerAngles({0.0f, 15.0f, 0.0f});
        }
        chains.leaves.push_back(object);
    }
    return chains;
}

void PerRead(benchmark::State& state) {
    state.counters["ns_per_read"] = benchmark::Counter(static_cast<double>(state.iterations()) * chainCount,
                                                       benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void WorldPositionNothingMoved(benchmark::State& state) {
    Engine engine;
    Chains chains = MakeChains(engine.scenes.CreateScene("bench"));
    glm::vec3 sum(0.0f);
    for (auto _ : state) {
        for (GameObject* leaf : chains.leaves) sum += leaf->transform.position();
        benchmark::DoNotOptimize(sum);
    }
    PerRead(state);
}
BENCHMARK(WorldPositionNothingMoved)->Unit(benchmark::kMicrosecond);

// Each iteration moves every root, then reads every leaf: reported per leaf (move and read).
void WorldPositionAfterRootsMoved(benchmark::State& state) {
    Engine engine;
    Chains chains = MakeChains(engine.scenes.CreateScene("bench"));
    glm::vec3 sum(0.0f);
    float step = 0.0f;
    for (auto _ : state) {
        step += 0.001f;
        for (GameObject* root : chains.roots) {
            glm::vec3 at = root->transform.localPosition();
            at.y = step;
            root->transform.SetLocalPosition(at);
        }
        for (GameObject* leaf : chains.leaves) sum += leaf->transform.position();
        benchmark::DoNotOptimize(sum);
    }
    PerRead(state);
}
BENCHMARK(WorldPositionAfterRootsMoved)->Unit(benchmark::kMicrosecond);

}  // namespace
