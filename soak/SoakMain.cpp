// tanker_soak: the monkey soak. Plays the gameplay fixtures for a number of fixed
// steps with random driving, clicks and pauses from one seed, and checks that
// nothing crashes, no transform ever holds NaN or infinity, memory does not grow
// (under 5 % from the first tenth of the run to the last), and the same seed gives
// the same state.
//   tanker_soak [--steps N] [--seed S] [--content DIR] [--scene NAME]
#include "Monkey.h"
#include "engine/DevLog.h"
#include "engine/Engine.h"
#include "store/PlayerPrefs.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>

namespace {
// AddressSanitizer holds freed memory back to catch late uses, so resident memory
// grows under it whatever the game does: the figure is shown, not judged.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool judgeMemory = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool judgeMemory = false;
#else
constexpr bool judgeMemory = true;
#endif
#else
constexpr bool judgeMemory = true;
#endif

struct Options {
    long steps = 1000000;
    uint32_t seed = 1;
    std::string content = "tests/fixtures/driving";
    std::string scene = "DrivingGameplay";
};

struct Outcome {
    long steps = 0;
    long frames = 0;
    std::string nonFinite;                                   // the first object with a NaN or infinite transform
    size_t firstTenthPeak = 0, lastTenthPeak = 0, peak = 0;  // resident bytes
    uint64_t hash = 0;
};

size_t ResidentBytes() {
    std::ifstream statm("/proc/self/statm");
    size_t pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * static_cast<size_t>(sysconf(_SC_PAGESIZE));
}

// Plays `steps` fixed steps; checks transforms every 16 frames and samples memory
// every 1,024 frames.
Outcome Play(const Options& o, long steps) {
    Engine engine;
    engine.random.Seed(o.seed);
    PlayerPrefs::UseMemoryStore(engine);
    Outcome out;
    if (!engine.scenes.SetContentDir(o.content) || !engine.scenes.LoadSceneNow(o.scene)) {
        out.nonFinite = "(the scene did not load)";
        return out;
    }
    engine.AddFixedStepHook([&out] { ++out.steps; });
    Monkey monkey(engine, o.seed);
    while (out.steps < steps && out.nonFinite.empty()) {
        monkey.Act();
        engine.Frame();
        ++out.frames;
        // The log is kept for scenarios to search; a long run keeps only what is new.
        if (out.frames % 4096 == 0) DevLog::ClearLines();
        if (out.frames % 16 == 0) out.nonFinite = monkey.FirstNonFiniteTransform();
        if (out.frames % 1024 == 0) {
            const size_t now = ResidentBytes();
            out.peak = std::max(out.peak, now);
            if (out.steps <= steps / 10) out.firstTenthPeak = std::max(out.firstTenthPeak, now);
            if (out.steps >= steps - steps / 10) out.lastTenthPeak = std::max(out.lastTenthPeak, now);
        }
    }
    out.hash = monkey.StateHash();
    return out;
}

bool ReadOptions(int argc, char** argv, Options& o) {
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string name = argv[i], value = argv[i + 1];
        if (name == "--steps")
            o.steps = std::stol(value);
        else if (name == "--seed")
            o.seed = static_cast<uint32_t>(std::stoul(value));
        else if (name == "--content")
            o.content = value;
        else if (name == "--scene")
            o.scene = value;
        else
            return false;
    }
    return argc % 2 == 1 && o.steps >= 10;
}
}  // namespace

int main(int argc, char** argv) {
    Options o;
    try {
        if (!ReadOptions(argc, argv, o)) throw std::invalid_argument("options");
    } catch (const std::exception&) {
        std::cerr << "usage: tanker_soak [--steps N (10 or more)] [--seed S] [--content DIR] [--scene NAME]\n";
        return 2;
    }
    DevLog::SetConsole(false);

    const Outcome full = Play(o, o.steps);
    // The same seed again, for a tenth of the steps: the state must match the first run's there.
    const Outcome first = Play(o, o.steps / 10);
    const Outcome again = Play(o, o.steps / 10);
    const double growth =
        full.firstTenthPeak
            ? 100.0 * (static_cast<double>(full.lastTenthPeak) / static_cast<double>(full.firstTenthPeak) - 1.0)
            : 0.0;
    std::printf("steps %ld in %ld frames, seed %u\n", full.steps, full.frames, o.seed);
    std::printf("peak memory %.1f MB (first tenth %.1f MB, last tenth %.1f MB: %+.2f %%)\n", full.peak / 1048576.0,
                full.firstTenthPeak / 1048576.0, full.lastTenthPeak / 1048576.0, growth);
    std::printf("state hash %016llx; after %ld steps %016llx twice: %s\n", static_cast<unsigned long long>(full.hash),
                first.steps, static_cast<unsigned long long>(first.hash),
                first.hash == again.hash ? "same" : "DIFFERENT");
    bool ok = true;
    for (const Outcome* run : {&full, &first, &again}) {
        if (!run->nonFinite.empty()) {
            std::printf("FAILED: a transform is not finite: %s\n", run->nonFinite.c_str());
            ok = false;
        }
    }
    const bool memoryOk = growth < 5.0 || !judgeMemory;
    if (!memoryOk) std::printf("FAILED: memory grew by 5 %% or more\n");
    if (!judgeMemory) std::printf("(memory not judged under AddressSanitizer)\n");
    if (first.hash != again.hash) std::printf("FAILED: the same seed gave another state\n");
    return ok && memoryOk && first.hash == again.hash ? 0 : 1;
}
