// One frame over many objects, and many waiting routines resumed.
#include "engine/Engine.h"
#include "engine/Scene.h"

#include <benchmark/benchmark.h>

namespace {

class Spinner : public Component {
public:
    float angle = 0.0f;
    void Update() override { angle += 1.0f; }
};

class Sleeper : public Component {
public:
    long resumes = 0;
    Routine Loop() {
        for (;;) {
            co_await NextFrame();
            ++resumes;
        }
    }
};

// A frame of N objects with one updating component each: reported per update.
void FrameOfUpdates(benchmark::State& state) {
    Engine engine;
    Scene& scene = engine.scenes.CreateScene("bench");
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) scene.CreateObject("o")->AddComponent<Spinner>();
    engine.RunFrames(2);
    for (auto _ : state) engine.Frame();
    state.SetItemsProcessed(state.iterations() * count);
    state.counters["ns_per_update"] = benchmark::Counter(static_cast<double>(state.iterations() * count),
                                                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(FrameOfUpdates)->Arg(10000)->Unit(benchmark::kMicrosecond);

// N routines each waiting one frame, all resumed by a frame (Update work is nil).
void RoutineResumes(benchmark::State& state) {
    Engine engine;
    Scene& scene = engine.scenes.CreateScene("bench");
    const int count = static_cast<int>(state.range(0));
    Sleeper* holder = scene.CreateObject("holder")->AddComponent<Sleeper>();
    for (int i = 0; i < count; ++i) holder->StartRoutine(holder->Loop());
    engine.RunFrames(2);
    for (auto _ : state) engine.Frame();
    state.SetItemsProcessed(state.iterations() * count);
    state.counters["ns_per_resume"] = benchmark::Counter(static_cast<double>(state.iterations() * count),
                                                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(RoutineResumes)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
