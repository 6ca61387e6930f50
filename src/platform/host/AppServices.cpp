/*
 * Carries out the game's requests to the device and exposes their state to scenarios. During
 * static initialization the two constants below declare the type table and register the global
 * object `App`; later, callers reach the one instance per engine through Get.
 */
#include "AppServices.h"

#include "WebOpener.h"
#include "engine/DevLog.h"
#include "engine/Engine.h"
#include "engine/GlobalObjects.h"
#include "engine/TypeTable.h"

namespace {
// Properties given no setter are read-only; the two plain fields can be set from scene data.
const auto table =
    TypeTable<AppServices>("App")
        .Field("packageIdentifier", &AppServices::packageIdentifier)
        .Field("keepAwake", &AppServices::keepAwake)
        .Property<bool>("quitRequested", [](const AppServices& a) { return a.quitRequested(); })
        .Property<bool>("isEditor", [](const AppServices&) { return AppServices::isEditor; })
        .Property<std::vector<std::string>>("openedUrls", [](const AppServices& a) { return a.openedUrls(); })
        .Property<std::string>("dateTimeText", [](const AppServices& a) { return a.clock.NowText(); })
        .Property<std::string>("localTime", [](const AppServices& a) { return LocalClock::ToIso(a.clock.Now()); })
        .Operation("OpenURL", &AppServices::OpenURL)
        .Operation("Quit", &AppServices::Quit);

// The table is looked up when the target is asked for, by the same name it was declared with.
const bool registered = [] {
    GlobalObjects::Register("App", [](Engine& engine) {
        return GlobalObjects::Target{&AppServices::Get(engine), TypeInfo::Find("App")};
    });
    return true;
}();
}  // namespace

AppServices::AppServices(Engine& engine) : clock(engine.clock) {}

AppServices& AppServices::Get(Engine& engine) { return engine.Service<AppServices>(); }

void AppServices::OpenURL(const std::string& address) {
    if (const std::string problem = WebOpener::Check(address); !problem.empty()) {
        DevLog::Error("OpenURL: " + problem);
        return;
    }
    // Recorded before the browser is tried, so an address stays listed even when the launch fails.
    opened.push_back(address);
    DevLog::Info("Opening " + address);
    if (!useBrowser) return;
    std::string error;
    if (!WebOpener::Launch(address, error)) DevLog::Error("OpenURL: " + error);
}

void AppServices::Quit() {
    if (!quitFlag) DevLog::Info("Quit requested");
    quitFlag = true;
}
