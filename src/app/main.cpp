// tanker: plays the game in a window or headless, runs scenarios, validates content.
#include "ContentLocator.h"
#include "ContentValidator.h"
#include "HeadlessRunner.h"
#include "WindowRunner.h"
#include "engine/DevLog.h"
#include "engine/Engine.h"
#include "engine/Profile.h"
#include "render/Window.h"
#include "scenario/ScenarioRunner.h"

#include <CLI/CLI.hpp>

#include <iostream>

namespace {

struct Options {
    bool headless = false;
    std::string scene;
    double seconds = 10.0;
    std::string speed = "fixed";
    std::string scenario;
    bool autoplay = false;
    std::string profile;
    uint32_t seed = 1;
    std::string content;
    std::string log;
    std::string screenshot;
    int benchFrames = 0;
    std::string validateDir;
};

int Validate(const std::string& dir) {
    Engine engine;
    DevLog::SetConsole(false);
    ContentValidator validator;
    const auto problems = validator.Check(dir);
    for (const auto& problem : problems) std::cout << problem << "\n";
    std::cout << (problems.empty() ? "Content is valid: " + dir : std::to_string(problems.size()) + " problem(s)")
              << "\n";
    return problems.empty() ? 0 : 1;
}

int Play(const Options& o) {
    Engine engine;
    engine.random.Seed(o.seed);
    DevLog::SetConsole(true);
    if (!o.log.empty() && !DevLog::SetFile(o.log)) {
        std::cerr << "Cannot write the log file " << o.log << "\n";
        return 2;
    }
    std::string error;
    if (!engine.scenes.SetContentDir(o.content, &error)) {
        std::cerr << error << "\n";
        return 2;
    }
    const bool profileSet = o.profile.empty() ? (o.scenario.empty() ? Profile::SetFolder(Profile::DefaultFolder())
                                                                    : Profile::UseTemporaryFolder())
                                              : Profile::SetFolder(o.profile);
    if (!profileSet) return 2;

    if (!o.scenario.empty()) {
        ScenarioRunner runner(engine);
        return runner.RunFile(o.scenario);
    }
    if (o.autoplay) {
        std::cerr << "--autoplay needs the missions, which this build does not have yet\n";
        return 2;
    }
    std::string scene = o.scene;
    if (scene.empty()) {
        if (engine.scenes.BuildList().empty()) {
            std::cerr << o.content << "/build.json lists no scene\n";
            return 2;
        }
        scene = engine.scenes.BuildList().front().name;
    }
    const bool windowed = !o.headless && Window::DisplayAvailable();
    if (!windowed && (!o.screenshot.empty() || o.benchFrames > 0)) {
        std::cerr << (o.headless ? "--screenshot and --bench-frames draw: leave out --headless"
                                 : "--screenshot and --bench-frames need a display (try xvfb-run)")
                  << "\n";
        return 2;
    }
    if (!windowed) {
        if (!o.headless) DevLog::Warn("No display: playing headless");
        HeadlessRunner runner(engine);
        return runner.Run(scene, o.seconds, o.speed == "realtime");
    }
    WindowRunner window(engine);
    if (!o.screenshot.empty()) return window.Screenshot(scene, o.seconds, o.screenshot);
    if (o.benchFrames > 0) return window.Bench(scene, o.benchFrames);
    return window.Play(scene);
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Tanker: a tanker-truck mission game"};
    Options o;
    app.add_flag("--headless", o.headless, "Run without a window");
    app.add_option("--scene", o.scene, "Scene to play, by name (build.json) or path (default: the first in build.json)");
    app.add_option("--seconds", o.seconds, "Headless and screenshots: seconds of game time to run")
        ->check(CLI::NonNegativeNumber);
    app.add_option("--screenshot", o.screenshot, "Write the frame after --seconds of game time to this PNG file");
    app.add_option("--bench-frames", o.benchFrames, "Draw this many frames as fast as possible; print frame times")
        ->check(CLI::PositiveNumber);
    app.add_option("--speed", o.speed, "Headless pace: fixed 1/60 s frames as fast as possible, or realtime")
        ->check(CLI::IsMember({"fixed", "realtime"}));
    app.add_option("--scenario", o.scenario, "Run a scenario file; exit 0 passed, 1 failed, 2 bad input")
        ->check(CLI::ExistingFile);
    app.add_flag("--autoplay", o.autoplay, "Play the whole game from a fresh profile with the autopilot");
    app.add_option("--profile", o.profile, "Profile folder (default $XDG_DATA_HOME/tanker; scenarios: a new one)");
    app.add_option("--seed", o.seed, "Seed of the random source");
    app.add_option("--content", o.content, "Content folder (default: found from the current folder or the binary)")
        ->check(CLI::ExistingDirectory);
    app.add_option("--log", o.log, "Also write the developer log to this file");
    CLI::App* validate = app.add_subcommand("validate", "Load every scene and template and list every problem");
    validate->add_option("dir", o.validateDir, "Content folder (default: content)");

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        const int code = app.exit(e);
        return code == 0 ? 0 : 2;
    }
    if (o.content.empty()) o.content = LocateContent(argv[0]);
    if (validate->parsed()) return Validate(o.validateDir.empty() ? o.content : o.validateDir);
    return Play(o);
}
