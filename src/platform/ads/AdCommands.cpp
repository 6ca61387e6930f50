// Scenario commands on the rewarded-video network:
//   ads complete            the video being shown is watched to the end and closed
//   ads close-early         the video being shown is closed before its end (no reward)
//   ads loaded true|false   a video is available for every ad unit now, or for none
#include "AdNetwork.h"
#include "scenario/ScenarioCommands.h"

namespace {

using Args = std::vector<std::string>;

constexpr const char* usage = "usage: ads complete | ads close-early | ads loaded true|false";

ScenarioResult CloseShown(Engine& engine, bool watched) {
    AdNetwork& network = AdNetwork::Get(engine);
    if (!network.isShowing()) return ScenarioResult::Failed("a rewarded video showing", "none showing");
    if (watched) {
        network.FinishVideo();
    } else {
        network.CloseVideo();
    }
    return ScenarioResult::Ok();
}

ScenarioResult Ads(const Args& args, ScenarioContext& context) {
    if (args.size() == 1 && args[0] == "complete") return CloseShown(context.engine, true);
    if (args.size() == 1 && args[0] == "close-early") return CloseShown(context.engine, false);
    if (args.size() == 2 && args[0] == "loaded" && (args[1] == "true" || args[1] == "false")) {
        AdNetwork::Get(context.engine).SetLoaded(args[1] == "true");
        return ScenarioResult::Ok();
    }
    return ScenarioResult::Bad(usage);
}

const bool registered = [] {
    ScenarioCommands::Register("ads", Ads);
    return true;
}();

}  // namespace
