// Scenario commands of the app services.
//   clock set 2026-12-23T10:00:00   the local clock reads that moment now and runs on
//                                   with the scenario's frames
//   clock advance 3600              jumps the local clock forward (seconds; may be fractional)
//   app-expect url "https://..."    that address has been opened during the run
//   app-expect quit true|false      the game has (not) asked to quit
//   app-expect keep-awake true|false
#include "AppServices.h"
#include "scenario/ScenarioCommands.h"

#include <algorithm>
#include <charconv>

namespace {

using Args = std::vector<std::string>;
using ScenarioCommands::Unquote;

ScenarioResult ClockCommand(const Args& args, ScenarioContext& context) {
    const char* usage = "usage: clock set YYYY-MM-DDTHH:MM:SS | clock advance SECONDS";
    if (args.size() != 2) return ScenarioResult::Bad(usage);
    LocalClock& clock = AppServices::Get(context.engine).clock;
    if (args[0] == "set") {
        double moment = 0;
        if (!LocalClock::ParseIso(Unquote(args[1]), moment)) return ScenarioResult::Bad(usage);
        clock.Set(moment);
        return ScenarioResult::Ok();
    }
    if (args[0] == "advance") {
        double seconds = 0;
        auto [end, ec] = std::from_chars(args[1].data(), args[1].data() + args[1].size(), seconds);
        if (ec != std::errc() || end != args[1].data() + args[1].size() || seconds < 0) {
            return ScenarioResult::Bad(usage);
        }
        clock.Advance(seconds);
        return ScenarioResult::Ok();
    }
    return ScenarioResult::Bad(usage);
}

ScenarioResult ExpectFlag(const std::string& what, const std::string& word, bool actual) {
    if (word != "true" && word != "false") return ScenarioResult::Bad("usage: app-expect " + what + " true|false");
    if ((word == "true") == actual) return ScenarioResult::Ok();
    return ScenarioResult::Failed(what + " " + word, actual ? "true" : "false");
}

ScenarioResult AppExpect(const Args& args, ScenarioContext& context) {
    if (args.size() != 2) return ScenarioResult::Bad("usage: app-expect url \"ADDRESS\" | quit B | keep-awake B");
    AppServices& app = AppServices::Get(context.engine);
    if (args[0] == "quit") return ExpectFlag("quit", args[1], app.quitRequested());
    if (args[0] == "keep-awake") return ExpectFlag("keep-awake", args[1], app.keepAwake);
    if (args[0] != "url") return ScenarioResult::Bad("app-expect knows url, quit and keep-awake, not " + args[0]);
    const std::string wanted = Unquote(args[1]);
    const auto& opened = app.openedUrls();
    if (std::find(opened.begin(), opened.end(), wanted) != opened.end()) return ScenarioResult::Ok();
    std::string seen;
    for (auto& url : opened) seen += (seen.empty() ? "" : ", ") + url;
    return ScenarioResult::Failed("opened address " + wanted, opened.empty() ? "none opened" : "only " + seen);
}

const bool registered = [] {
    ScenarioCommands::Register("clock", ClockCommand);
    ScenarioCommands::Register("app-expect", AppExpect);
    return true;
}();

}  // namespace
