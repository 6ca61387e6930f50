/*
 * Loads the ads account's identifiers on first use, all of them or none. Of fetches the engine's
 * record and calls EnsureLoaded, which does nothing while the content folder is unchanged.
 * Otherwise Load reads the file, Check collects values and problems apart from the record, and the
 * values are copied in only when there are no problems. The consent answer is not among the
 * identifiers, so a reload leaves it alone.
 */
#include "MediationSettings.h"

#include "engine/DevLog.h"
#include "engine/Engine.h"
#include "engine/GlobalObjects.h"
#include "engine/JsonFile.h"
#include "engine/SceneFile.h"
#include "engine/TypeTable.h"

#include <map>

namespace {
using Settings = MediationSettings;

// The identifiers by their key in the file.
const std::map<std::string, std::string Settings::*>& Identifiers() {
    // Built on the first call, so it does not depend on the order of static initialisation.
    // Checking, clearing and assigning all walk this map, but Check also lists the keys by hand
    // for OnlyKnown, so a new identifier must be added in both places.
    static const std::map<std::string, std::string Settings::*> identifiers{
        {"appId", &Settings::appId},
        {"rewardedAdUnitId", &Settings::rewardedAdUnitId},
        {"interstitialAdUnitId", &Settings::interstitialAdUnitId},
        {"bannerAdUnitId", &Settings::bannerAdUnitId},
        {"testDeviceId", &Settings::testDeviceId}};
    return identifiers;
}

const auto table = TypeTable<Settings>("MediationSettings")
                       .Reading("appId", &Settings::appId)
                       .Reading("rewardedAdUnitId", &Settings::rewardedAdUnitId)
                       .Reading("testDeviceId", &Settings::testDeviceId)
                       .Reading("userConsent", &Settings::userConsent);

const bool registered = [] {
    GlobalObjects::Register("MediationSettings", [](Engine& engine) {
        return GlobalObjects::Target{&Settings::Of(engine), TypeInfo::Find("MediationSettings")};
    });
    return true;
}();
}  // namespace

MediationSettings& MediationSettings::Of(Engine& engine) {
    MediationSettings& settings = engine.Service<MediationSettings>();
    settings.EnsureLoaded();
    return settings;
}

std::vector<std::string> MediationSettings::Check(const std::string& file, std::string_view text,
                                                  std::map<std::string, std::string>* read) {
    JsonFile json = JsonFile::FromText(file, text);
    JsonObject top = json.Top();
    top.OnlyKnown({"appId", "rewardedAdUnitId", "interstitialAdUnitId", "bannerAdUnitId", "testDeviceId"});
    for (const auto& [key, identifier] : Identifiers()) {
        std::string value;
        // Moves on to the next key instead of stopping, so one pass gathers the problems of the
        // whole file.
        if (!top.Require(key, value)) continue;
        if (value.empty()) {
            top.Fail(key, "empty: it names the account's identifier");
        } else if (read) {
            (*read)[key] = value;
        }
    }
    return json.Problems();
}

bool MediationSettings::Load(const std::string& path, std::string& error) {
    std::string text;
    if (!SceneFile::ReadText(path, text, error)) return false;
    std::map<std::string, std::string> read;
    const std::vector<std::string> problems = Check(path, text, &read);
    if (!problems.empty()) {
        // Three problems give the first one followed by " (and 2 more)"; a single problem stands
        // alone.
        error = problems.front() + (problems.size() > 1 ? fmt::format(" (and {} more)", problems.size() - 1) : "");
        return false;
    }
    for (auto& [key, value] : read) this->*Identifiers().at(key) = value;
    return true;
}

void MediationSettings::EnsureLoaded() {
    const std::string& content = engine->scenes.ContentDir();
    if (loadedFrom == content) return;
    // Noted before loading, so a failed load is reported once and not tried again on every call of
    // Of.
    loadedFrom = content;
    // Cleared first, so that a failed load cannot leave the previous folder's identifiers in use.
    for (auto& [key, identifier] : Identifiers()) (this->*identifier).clear();
    std::string error;
    if (!Load(content + "/" + fileName, error)) DevLog::Error("MediationSettings: {}", error);
}
