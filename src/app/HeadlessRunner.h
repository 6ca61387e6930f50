#pragma once
#include <string>

class Engine;

// Plays a scene without a window for a span of game time: at fixed 1/60 s frames as
// fast as the machine allows, or paced by the wall clock (`realtime`).
class HeadlessRunner {
public:
    explicit HeadlessRunner(Engine& engine) : engine(engine) {}

    // Returns the process exit code: 0 after the run, 2 when the scene cannot load.
    int Run(const std::string& scene, double seconds, bool realtime);

private:
    void RunRealtime(double seconds);
    Engine& engine;
};
