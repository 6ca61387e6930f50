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
#include "store/PlayerPrefs.h"
#include "ui/ProfileNotice.h"
#include "ui/UiLayoutReport.h"
#include "vehicle/DrivenVehicle.h"
#include "vehicle/SteeringSettings.h"
#include "vehicle/TouchLayout.h"

#include <CLI/CLI.hpp>

#include <fcntl.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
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
    std::string graphics;
    std::string validateDir;
    bool allowUnsaved = false;
    bool stdoutClosed = false;  // standard output was closed when the game started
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

// One line of JSON per size: the UI as laid out on a window of that size, the on-screen
// driving controls listed while a truck is driven and the game runs, whatever the input.
void PrintUiLayout(Engine& engine, const Options& o) {
    const bool driving = engine.clock.timeScale > 0.0f && engine.FindObjectOfType<DrivenVehicle>() != nullptr;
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

// Standard input, output and error closed at start would hand their numbers to the
// next files opened (the store, the log), and results would be written into those:
// each is held open on /dev/null instead. True when standard output was closed.
bool HoldStandardStreams() {
    const bool stdoutClosed = ::fcntl(STDOUT_FILENO, F_GETFD) == -1;
    for (int fd = 0; fd <= 2; ++fd) {
        if (::fcntl(fd, F_GETFD) == -1) ::open("/dev/null", O_RDWR);
    }
    return stdoutClosed;
}

// Where the run's progress goes: the profile, opened for writing unless another copy
// holds it or it cannot be written. False (exit 2) when the run must not go on: the
// store cannot be read at all, or it is read-only and the run is headless without
// --allow-unsaved (nobody would see a notice that nothing is kept).
bool OpenProfile(Engine& engine, const Options& o, bool windowed) {
    std::string holder;
    if (!Profile::Lock(engine, holder)) {
        Profile::SetReadOnly(engine, "the profile folder " + Profile::Folder(engine) + " is in use by " + holder);
    }
    const PlayerPrefs::Status status = PlayerPrefs::Open(engine);
    if (status.access == PlayerPrefs::Access::Unreadable) {
        std::cerr << "The profile cannot be read: " << status.reason
                  << ". Nothing was changed; repair it or choose another folder with --profile.\n";
        return false;
    }
    if (status.access == PlayerPrefs::Access::Writable) return true;
    if (windowed) {
        DevLog::Warn("Profile: {}", ProfileNotice::Message(status.reason));
        return true;
    }
    if (!o.allowUnsaved) {
        std::cerr << "The profile is read-only: " << status.reason
                  << ". Nothing new would be kept; give --allow-unsaved to play anyway.\n";
        return false;
    }
    DevLog::Warn("Profile: read-only ({}); playing on without keeping anything new", status.reason);
    return true;
}

// A run that ended well still fails when what it was to keep or print did not arrive:
// progress not kept, the results or the log not written.
int Finish(Engine* engine, int code, const Options& o, bool wasWritable) {
    std::cout.flush();
    const bool resultsWritten = !o.stdoutClosed && std::cout.good() && std::fflush(stdout) == 0 && !std::ferror(stdout);
    if (!resultsWritten) {
        std::cerr << "Cannot write the results to standard output\n";
        code = 2;
    }
    if (!DevLog::FileFailure().empty()) {
        std::cerr << "Cannot write the log file: " << DevLog::FileFailure() << "\n";
        code = 2;
    }
    if (engine && wasWritable && !Profile::Writable(*engine) && !o.allowUnsaved) {
        std::cerr << "Progress was not kept: " << Profile::ReadOnlyReason(*engine) << "\n";
        code = 2;
    }
    return code;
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
        if (!o.screenshot.empty()) return window.Screenshot("", o.seconds, o.screenshot);
        window.onEnd = [&bot] { return bot.Report(std::cout); };
        return window.Play("");
    }
    DevLog::SetConsole(false);
    while (bot.Step()) engine.Frame();
    return bot.Report(std::cout);
}

int Run(Engine& engine, const Options& o, bool windowed) {
    // Stored first, so that the autoplay and scenarios draw on the setting asked for too.
    if (!o.graphics.empty()) PlayerPrefs::SetInt(engine, "Graphics", o.graphics == "high" ? 1 : 0);
    if (!o.scenario.empty() && windowed) {
        WindowRunner window(engine);
        return window.ScreenshotAfter([&] { return ScenarioRunner(engine).RunFile(o.scenario); }, o.screenshot);
    }
    if (!o.scenario.empty()) {
        ScenarioRunner runner(engine);
        const int code = runner.RunFile(o.scenario);
        if (code == 0) PrintUiLayout(engine, o);
        return code;
    }
    if (o.autoplay || o.autoplayMission > 0) return Autoplay(engine, o, windowed);
    std::string scene = o.scene;
    if (scene.empty()) {
        if (engine.scenes.BuildList().empty()) {
            std::cerr << o.content << "/build.json lists no scene\n";
            return 2;
        }
        scene = engine.scenes.BuildList().front().name;
    }
    if (!windowed) {
        if (!o.headless) DevLog::Warn("No display: playing headless");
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

int Play(const Options& o) {
    Engine engine;
    engine.random.Seed(o.seed);
    DevLog::StampWith(&engine.clock);
    DevLog::SetConsole(o.uiSizes.empty());  // the layout alone goes to the output
    std::string error;
    if (!o.log.empty() && !DevLog::SetFile(o.log, error)) {
        std::cerr << "Cannot write the log file: " << error << "\n";
        return 2;
    }
    if (!engine.scenes.SetContentDir(o.content, &error)) {
        std::cerr << error << "\n";
        return 2;
    }
    const bool autoplay = o.autoplay || o.autoplayMission > 0;
    // A scenario plays headless, or in a window to end in a screenshot; the layout is
    // worked out headless.
    const bool windowed =
        !o.headless && o.uiSizes.empty() && (o.scenario.empty() || !o.screenshot.empty()) && Window::DisplayAvailable();
    if (!windowed && (!o.screenshot.empty() || o.benchFrames > 0)) {
        std::cerr << "--screenshot and --bench-frames need a display (try xvfb-run)\n";
        return 2;
    }
    // Scenarios and the bot start on a fresh profile unless told which to use.
    const bool fresh = !o.scenario.empty() || autoplay;
    const bool profileSet = !o.profile.empty() ? Profile::SetFolder(engine, o.profile)
                            : fresh            ? Profile::UseTemporaryFolder(engine)
                                               : Profile::SetFolder(engine, Profile::DefaultFolder());
    if (!profileSet) return 2;
    if (!OpenProfile(engine, o, windowed)) return 2;
    const bool wasWritable = Profile::Writable(engine);
    if (windowed) ProfileNotice::Create(engine);
    return Finish(&engine, Run(engine, o, windowed), o, wasWritable);
}

}  // namespace

// Text options name something: an empty value is refused, not read as the default.
const CLI::Validator nonEmpty(
    [](std::string& value) { return value.empty() ? std::string("an empty value names nothing") : std::string(); }, "",
    "NonEmpty");

// Seconds of game time: a finite number of 0 or more (NaN and infinity would run no
// frame or never end).
const CLI::Validator seconds(
    [](std::string& value) {
        double number = 0.0;
        const bool read = CLI::detail::lexical_cast(value, number);
        return read && std::isfinite(number) && number >= 0.0 ? std::string()
                                                              : "expected a finite number of 0 or more, got " + value;
    },
    "SECONDS", "Seconds");

// The modes exclude each other; every clash is refused by name (exit 2).
void Exclusive(const std::vector<CLI::Option*>& modes) {
    for (CLI::Option* a : modes) {
        for (CLI::Option* b : modes) {
            if (a != b) a->excludes(b);
        }
    }
}

int main(int argc, char** argv) {
    Options o;
    o.stdoutClosed = HoldStandardStreams();
    CLI::App app{"Tanker: a tanker-truck mission game"};
    CLI::Option* headless = app.add_flag("--headless", o.headless, "Run without a window");
    CLI::Option* scene =
        app.add_option("--scene", o.scene,
                       "Scene to play, by name (build.json) or path (default: the first in build.json)")
            ->check(nonEmpty);
    CLI::Option* secondsOption =
        app.add_option("--seconds", o.seconds, "Headless and screenshots: seconds of game time to run")->check(seconds);
    CLI::Option* screenshot =
        app.add_option("--screenshot", o.screenshot, "Write the frame after --seconds of game time to this PNG file")
            ->check(nonEmpty);
    CLI::Option* bench =
        app.add_option("--bench-frames", o.benchFrames, "Draw this many frames as fast as possible; print frame times")
            ->check(CLI::PositiveNumber);
    app.add_option("--graphics", o.graphics, "Store the graphics setting in the profile: low or high")
        ->check(CLI::IsMember({"low", "high"}));
    CLI::Option* speed =
        app.add_option("--speed", o.speed, "Headless pace: fixed 1/60 s frames as fast as possible, or realtime")
            ->check(CLI::IsMember({"fixed", "realtime"}));
    CLI::Option* scenario =
        app.add_option("--scenario", o.scenario, "Run a scenario file; exit 0 passed, 1 failed, 2 bad input")
            ->check(nonEmpty & CLI::ExistingFile);
    CLI::Option* autoplay =
        app.add_flag("--autoplay", o.autoplay, "Play the whole game from a fresh profile with the autopilot");
    CLI::Option* autoplayMission = app.add_option("--autoplay-mission", o.autoplayMission,
                                                  "Autoplay this mission (1-10) alone, from the gameplay scene")
                                       ->check(CLI::Range(1, 10));
    CLI::Option* skipIntros = app.add_flag("--skip-intros", o.skipIntros, "Autoplay: press each intro's skip button");
    app.add_option("--profile", o.profile, "Profile folder (default $XDG_DATA_HOME/tanker; scenarios: a new one)")
        ->check(nonEmpty);
    app.add_flag("--allow-unsaved", o.allowUnsaved,
                 "Headless: play on a profile that cannot be written (nothing new is kept) instead of exit 2");
    app.add_option("--seed", o.seed, "Seed of the random source")->check(nonEmpty);
    app.add_option("--content", o.content, "Content folder (default: found from the current folder or the binary)")
        ->check(nonEmpty & CLI::ExistingDirectory);
    app.add_option("--log", o.log, "Also write the developer log to this file")->check(nonEmpty);
    CLI::Option* uiLayout =
        app.add_option("--ui-layout", o.uiLayout,
                       "After the run (--scene and --seconds, or --scenario), print every UI element's screen "
                       "rectangle as JSON for a window of WIDTHxHEIGHT (a comma-separated list: one line each)")
            ->check(nonEmpty);
    CLI::App* validate = app.add_subcommand("validate", "Load every scene and template and list every problem");
    validate->add_option("dir", o.validateDir, "Content folder (default: content)")->check(nonEmpty);

    // One mode a run: a scenario, the bot, a scene's run, a screenshot or a bench.
    Exclusive({scenario, autoplay, autoplayMission, bench});
    Exclusive({scenario, scene});
    uiLayout->excludes(screenshot)->excludes(bench)->excludes(autoplay)->excludes(autoplayMission);
    Exclusive({bench, screenshot});
    headless->excludes(screenshot)->excludes(bench);
    autoplay->excludes(scene);
    autoplayMission->excludes(scene);
    skipIntros->excludes(scenario)->excludes(bench);
    for (CLI::Option* mode : {headless, scene, secondsOption, screenshot, bench, speed, scenario, autoplay,
                              autoplayMission, skipIntros, uiLayout}) {
        validate->excludes(mode);
    }

    try {
        app.parse(argc, argv);
        if (o.skipIntros && !o.autoplay && o.autoplayMission == 0) {
            throw CLI::ValidationError("--skip-intros", "only goes with --autoplay or --autoplay-mission");
        }
    } catch (const CLI::ParseError& e) {
        const int code = app.exit(e);
        return code == 0 ? 0 : 2;
    }
    if (!o.uiLayout.empty() && !ReadUiSizes(o)) return 2;
    if (o.content.empty()) o.content = LocateContent(argv[0]);
    if (validate->parsed())
        return Finish(nullptr, Validate(o.validateDir.empty() ? o.content : o.validateDir), o, false);
    return Play(o);
}
