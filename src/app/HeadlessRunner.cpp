/*
 * Runs a loaded scene frame by frame until the asked time has passed or the game asks to quit.
 * Unpaced runs count game time, with a limit on unscaled time; paced runs count unscaled time and
 * feed the engine measured frame lengths.
 */
#include "HeadlessRunner.h"

#include "engine/DevLog.h"
#include "engine/Engine.h"
#include "host/AppServices.h"

#include <chrono>
#include <thread>

namespace {
// The game asked to end (a quit button); the run stops after that frame.
bool QuitRequested(Engine& engine) {
    const AppServices* app = engine.FindService<AppServices>();
    return app && app->quitRequested();
}
}  // namespace

int HeadlessRunner::Run(const std::string& scene, double seconds, bool realtime) {
    if (!engine.scenes.LoadSceneNow(scene)) return 2;
    DevLog::Info("Headless run of {} for {} s of game time", scene, seconds);
    if (realtime) {
        RunRealtime(seconds);
    } else {
        // The small margin absorbs rounding in the summed frame times, so a total just short of
        // the end does not cost one more frame.
        const double end = engine.clock.time + seconds - 1e-9;
        // At time scale 0 game time stands still; real time bounds the run then.
        const double realEnd = engine.clock.unscaledTime + seconds * 4 + 1;
        while (engine.clock.time < end && engine.clock.unscaledTime < realEnd && !QuitRequested(engine)) {
            engine.Frame();
        }
    }
    DevLog::Info("Headless run ends after {} frames", engine.clock.frameCount);
    return 0;
}

void HeadlessRunner::RunRealtime(double seconds) {
    using Clock = std::chrono::steady_clock;
    const auto frame = std::chrono::duration<double>(1.0 / 60.0);
    auto last = Clock::now();
    engine.frameSource = [&last] {
        const auto now = Clock::now();
        const float elapsed = std::chrono::duration<float>(now - last).count();
        last = now;
        return elapsed;
    };
    const double end = engine.clock.unscaledTime + seconds;
    // Deadlines advance by a fixed step, so time spent in Frame shortens the sleep, and a late
    // frame is followed by shorter waits until the pace is regained.
    auto next = Clock::now();
    while (engine.clock.unscaledTime < end && !QuitRequested(engine)) {
        engine.Frame();
        next += std::chrono::duration_cast<Clock::duration>(frame);
        std::this_thread::sleep_until(next);
    }
}
