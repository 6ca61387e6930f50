// Any bytes as a scenario on the scenes of fuzz/content: it passes, fails or is bad
// input; never a crash, a hang or undefined behaviour.
#include "FuzzSetup.h"
#include "engine/Engine.h"
#include "scenario/ScenarioCommands.h"
#include "scenario/ScenarioRunner.h"
#include "store/PlayerPrefs.h"

#include <charconv>
#include <sstream>

namespace {
// A long run is no finding: inputs that would run more than a few thousand frames in
// one command, or change the time scale, are left out. (Time scales are bounded by the
// clock, which fuzzing does not need to prove again here.)
bool Quick(const std::string& text) {
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        std::vector<std::string> words;
        ScenarioCommands::Split(line, words);
        if (words.empty()) continue;
        if (words[0] == "timescale" || line.find("timeScale") != std::string::npos) return false;
        if ((words[0] == "frames" || words[0] == "wait") && words.size() > 1) {
            double n = 0;
            std::from_chars(words[1].data(), words[1].data() + words[1].size(), n);
            if (!(n <= (words[0] == "wait" ? 0.5 : 5000.0))) return false;
        }
    }
    return true;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    PrepareFuzzRun();
    const std::string text(reinterpret_cast<const char*>(data), size);
    if (!Quick(text)) return 0;
    Engine engine;
    PlayerPrefs::UseMemoryStore(engine);
    engine.scenes.SetContentDir(TANKER_SOURCE_DIR "/fuzz/content");
    ScenarioRunner runner(engine);
    runner.RunText("fuzz.scenario", text);
    return 0;
}
