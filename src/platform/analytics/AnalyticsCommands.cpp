// Scenario commands on the analytics log (read back from analytics.jsonl):
//   analytics-expect "NAME"   an event of exactly this name was logged since the previous
//                             analytics-expect (the check moves on past it)
//   analytics-expect none     no event was logged since the previous analytics-expect
#include "AnalyticsService.h"
#include "engine/Engine.h"
#include "engine/Profile.h"
#include "scenario/ScenarioCommands.h"

namespace {

using Args = std::vector<std::string>;

// How far the previous check read, in the file it read. A run checks only the events
// logged since its profile folder was opened (a profile kept from an earlier run
// holds that run's events too); the folder emptied (`fresh`) starts the count again.
// One per engine (an engine service).
struct Cursor {
    explicit Cursor(Engine&) {}
    std::string path;
    size_t next = 0;
};

Cursor& ReadSoFar(Engine& engine) { return engine.Service<Cursor>(); }

std::string Quoted(const std::string& name) { return "\"" + name + "\""; }

ScenarioResult AnalyticsExpect(const Args& args, ScenarioContext& context) {
    if (args.size() != 1) return ScenarioResult::Bad("usage: analytics-expect \"NAME\" | analytics-expect none");
    const std::string path = AnalyticsService::LogPath(context.engine);
    const std::vector<std::string> names = AnalyticsService::ReadNames(path);
    Cursor& cursor = ReadSoFar(context.engine);
    if (cursor.path != path || cursor.next > names.size()) {
        cursor.path = path;
        cursor.next = 0;
    }
    const size_t from = cursor.next;
    cursor.next = names.size();

    if (args[0] == "none") {
        if (from == names.size()) return ScenarioResult::Ok();
        return ScenarioResult::Failed("no new analytics event", Quoted(names[from]));
    }
    const std::string wanted = ScenarioCommands::Unquote(args[0]);
    for (size_t i = from; i < names.size(); ++i) {
        if (names[i] == wanted) {
            cursor.next = i + 1;
            return ScenarioResult::Ok();
        }
    }
    std::string seen;
    for (size_t i = from; i < names.size(); ++i) seen += (seen.empty() ? "" : ", ") + Quoted(names[i]);
    return ScenarioResult::Failed("analytics event " + Quoted(wanted), seen.empty() ? "no new event" : seen);
}

const bool registered = [] {
    ScenarioCommands::Register("analytics-expect", AnalyticsExpect);
    Profile::OnAnyFolderChanged([](Engine& engine) {
        Cursor& cursor = ReadSoFar(engine);
        cursor.path = AnalyticsService::LogPath(engine);
        cursor.next = AnalyticsService::ReadNames(cursor.path).size();
    });
    Profile::OnAnyReset([](Engine& engine, bool closing) {
        if (closing) return;
        Cursor& cursor = ReadSoFar(engine);
        cursor.path = AnalyticsService::LogPath(engine);
        cursor.next = 0;
    });
    return true;
}();

}  // namespace
