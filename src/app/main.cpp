// tanker: plays the game in a window or headless, runs scenarios, validates content.
#include "ContentLocator.h"
#include "ContentValidator.h"
#include "HeadlessRunner.h"
#include "WindowRunner.h"
#include "autoplay/Autoplay.h"
#include "engine/DevLog.h"
#include "engine/Engine.h"
#include "engine/Profile.h"
#include "host/AppServices.h"
#include "render/Window.h"
#include "scenario/ScenarioRunner.h"
#include "ui/UiLayoutReport.h"
#include "vehicle/DrivenVehicle.h"
#include "vehicle/SteeringSettings.h"
#include "vehicle/TouchLayout.h"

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
    int autoplayMission = 0;
    bool skipIntros = false;
    std::string profile;
    uint32_t seed = 1;
    std::string content;
    std::string log;
    std::string screenshot;
    int benchFrames = 0;
    std::string validateDir;
    std::string uiLayout;
    std::vector<glm::ivec2> uiSizes;
};

// "640x360,1280x720" into sizes; false (with a message) on anything else.
bool ReadUiSizes(Options& o) {
    std::string rest = o.uiLayout;
    while (!rest.empty()) {
        const size_t comma = rest.find(',');
        glm::ivec2 size;
        if (!UiLayoutReport::ParseSize(rest.substr(0, comma), size)) {
            std::cerr << "--ui-layout: expected WIDTHxHEIGHT[,WIDTHxHEIGHT...], got " << o.uiLayout << "\n";
            return false;
        }
        o.uiSizes.push_back(size);
        rest = comma == std::string::npos ? "" : rest.substr(comma + 1);
    }
    return true;
}

// One line of JSON per size: the UI as laid out on a window of that size.
// The on-screen driving controls are listed while a truck is driven, whatever the input.
void PrintUiLayout(Engine& engine, const Options& o) {
    const bool driving = engine.FindObjectOfType<DrivenVehicle>() != nullptr;
    for (glm::ivec2 size : o.uiSizes) {
        std::vector<UiLayoutReport::Extra> touch;
        if (driving) {
            for (auto& [name, rect] : TouchLayout(size).Controls(SteeringSettings::mode(engine))) {
                touch.push_back({"/TouchControls/" + name, rect});
            }
        }
        std::cout << UiLayoutReport::Json(engine, size, touch) << "\n";
    }
}

int Validate(const std::string& dir) {
    Engine engine;
    DevLog::SetConsole(false);
    ContentValidator validator(engine);
    const auto problems = validator.Check(dir);
    for (const auto& problem : problems) std::cout << problem << "\n";
    std::cout << (problems.empty() ? "Content is valid: " + dir : std::to_string(problems.size()) + " problem(s)")
              << "\n";
    return problems.empty() ? 0 : 1;
}

// The bot plays in the window (to watch it, or to take a screenshot after --seconds)
// or headless as fast as the machine allows.
int Autoplay(Engine& engine, const Options& o, bool windowed) {
    ::Autoplay bot(engine, {.mission = o.autoplayMission, .skipIntros = o.skipIntros});
    std::string error;
    if (!bot.Begin(error)) {
        std::cerr << "Autoplay cannot start: " << error << "\n";
        return 2;
    }
    if (windowed) {
        WindowRunner window(engine);
        window.afterFrame = [&bot] { return bot.Step(); };
        const int code = o.screenshot.empty() ? window.Play("") : window.Screenshot("", o.seconds, o.screenshot);
        if (!o.screenshot.empty()) return code;
        return code != 0 ? code : bot.Report(std::cout);
    }
    DevLog::SetConsole(false);
    while (bot.Step()) engine.Frame();
    return bot.Report(std::cout);
}

int Play(const Options& o) {
    Engine engine;
    engine.random.Seed(o.seed);
    DevLog::StampWith(&engine.clock);
    DevLog::SetConsole(o.uiSizes.empty());  // the layout alone goes to the output
    if (!o.log.empty() && !DevLog::SetFile(o.log)) {
        std::cerr << "Cannot write the log file " << o.log << "\n";
        return 2;
    }
    std::string error;
    if (!engine.scenes.SetContentDir(o.content, &error)) {
        std::cerr << error << "\n";
        return 2;
    }
    const bool autoplay = o.autoplay || o.autoplayMission > 0;
    // Scenarios and the bot start on a fresh profile unless told which to use.
    const bool fresh = !o.scenario.empty() || autoplay;
    const bool profileSet = !o.profile.empty() ? Profile::SetFolder(engine, o.profile)
                            : fresh            ? Profile::UseTemporaryFolder(engine)
                                               : Profile::SetFolder(engine, Profile::DefaultFolder());
    if (!profileSet) return 2;

    if (!o.scenario.empty() && !o.screenshot.empty() && Window::DisplayAvailable()) {
        WindowRunner window(engine);
        return window.ScreenshotAfter([&] { return ScenarioRunner(engine).RunFile(o.scenario); }, o.screenshot);
    }
    if (!o.scenario.empty()) {
        ScenarioRunner runner(engine);
        const int code = runner.RunFile(o.scenario);
        if (code == 0) PrintUiLayout(engine, o);
        return code;
    }
    const bool windowed = !o.headless && Window::DisplayAvailable();
    if (autoplay) return Autoplay(engine, o, windowed);
    std::string scene = o.scene;
    if (scene.empty()) {
        if (engine.scenes.BuildList().empty()) {
            std::cerr << o.content << "/build.json lists no scene\n";
            return 2;
        }
        scene = engine.scenes.BuildList().front().name;
    }
    if (!windowed && (!o.screenshot.empty() || o.benchFrames > 0)) {
        std::cerr << (o.headless ? "--screenshot and --bench-frames draw: leave out --headless"
                                 : "--screenshot and --bench-frames need a display (try xvfb-run)")
                  << "\n";
        return 2;
    }
    if (!windowed || !o.uiSizes.empty()) {
        if (!o.headless && o.uiSizes.empty()) DevLog::Warn("No display: playing headless");
        HeadlessRunner runner(engine);
        const int code = runner.Run(scene, o.seconds, o.speed == "realtime");
        if (code == 0) PrintUiLayout(engine, o);
        return code;
    }
    WindowRunner window(engine);
    if (!o.screenshot.empty()) return window.Screenshot(scene, o.seconds, o.screenshot);
    if (o.benchFrames > 0) return window.Bench(scene, o.benchFrames);
    // A person playing in the window follows the game's links (rate, more games,
    // privacy policy) to the desktop's browser.
    AppServices::Get(engine).useBrowser = true;
    return window.Play(scene);
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Tanker: a tanker-truck mission game"};
    Options o;
    app.add_flag("--headless", o.headless, "Run without a window");
    app.add_option("--scene", o.scene,
                   "Scene to play, by name (build.json) or path (default: the first in build.json)");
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
    app.add_option("--autoplay-mission", o.autoplayMission,
                   "Autoplay this mission (1-10) alone, from the gameplay scene")
        ->check(CLI::Range(1, 10));
    app.add_flag("--skip-intros", o.skipIntros, "Autoplay: press each intro's skip button");
    app.add_option("--profile", o.profile, "Profile folder (default $XDG_DATA_HOME/tanker; scenarios: a new one)");
    app.add_option("--seed", o.seed, "Seed of the random source");
    app.add_option("--content", o.content, "Content folder (default: found from the current folder or the binary)")
        ->check(CLI::ExistingDirectory);
    app.add_option("--log", o.log, "Also write the developer log to this file");
    app.add_option("--ui-layout", o.uiLayout,
                   "After the run (--scene and --seconds, or --scenario), print every UI element's screen rectangle "
                   "as JSON for a window of WIDTHxHEIGHT (a comma-separated list: one line each)");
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
    if (!o.uiLayout.empty() && !ReadUiSizes(o)) return 2;
    return Play(o);
}
