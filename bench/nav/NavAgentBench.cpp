// A crowd on foot: 1,000 agents walking the 200 m yard for 60 s of game time at
// 60 frames a second, each taking a new lane crossing as its destination on arrival.
// With jostling, one agent in twenty is shoved 8 cm aside every frame, as people in
// a crowd are.
#include "NavYard.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "nav/NavAgent.h"

#include <benchmark/benchmark.h>

#include <random>

namespace {
constexpr int agentCount = 1000;
constexpr int frames = 60 * 60;

glm::vec3 Crossing(std::mt19937& random) {
    std::uniform_int_distribution<int> lane(-9, 9);
    return {10.0f * lane(random), 0.0f, 10.0f * lane(random)};
}

void WalkAgents(benchmark::State& state) {
    const bool jostled = state.range(0) != 0;
    long arrivals = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Engine engine;
        Scene& scene = engine.scenes.CreateScene("yard");
        MakeYard(scene, 200.0f);
        std::mt19937 random(7);
        std::vector<NavAgent*> agents;
        for (int i = 0; i < agentCount; ++i) {
            GameObject* walker = scene.CreateObject("Walker");
            walker->transform.SetLocalPosition(Crossing(random));
            auto* agent = walker->AddComponent<NavAgent>();
            agent->speed = 1.4f;
            agent->SetDestination(Crossing(random));
            agents.push_back(agent);
        }
        engine.Frame();  // the mesh is built in the first frame
        std::bernoulli_distribution shoved(0.05);
        state.ResumeTiming();
        for (int f = 0; f < frames; ++f) {
            for (NavAgent* agent : agents) {
                if (agent->hasArrived()) {
                    agent->SetDestination(Crossing(random));
                    ++arrivals;
                }
                if (jostled && shoved(random)) {
                    Transform& t = agent->transform();
                    t.SetPosition(t.position() + glm::vec3(0.08f, 0.0f, 0.0f));
                }
            }
            engine.Frame();
        }
    }
    // Seconds of real time per frame of the walk.
    state.counters["s_per_frame"] = benchmark::Counter(static_cast<double>(state.iterations()) * frames,
                                                       benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["arrivals"] = static_cast<double>(arrivals) / static_cast<double>(state.iterations());
}
BENCHMARK(WalkAgents)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

}  // namespace
