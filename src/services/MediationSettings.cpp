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

const std::map<std::string, std::string*>& Identifiers() {
    static const std::map<std::string, std::string*> identifiers{
        {"appId", &Settings::appId},
        {"rewardedAdUnitId", &Settings::rewardedAdUnitId},
        {"interstitialAdUnitId", &Settings::interstitialAdUnitId},
        {"bannerAdUnitId", &Settings::bannerAdUnitId},
        {"testDeviceId", &Settings::testDeviceId}};
    return identifiers;
}

std::string loadedFrom;  // the content folder the identifiers were read from

Settings instance;  // what @MediationSettings points at; every member is static
const auto table =
    TypeTable<Settings>("MediationSettings")
        .Property<std::string>("appId", [](const Settings&) { return Settings::appId; })
        .Property<std::string>("rewardedAdUnitId", [](const Settings&) { return Settings::rewardedAdUnitId; })
        .Property<std::string>("testDeviceId", [](const Settings&) { return Settings::testDeviceId; })
        .Property<bool>("userConsent", [](const Settings&) { return Settings::userConsent; });

const bool registered = [] {
    GlobalObjects::Register("MediationSettings", [] {
        Settings::EnsureLoaded();
        return GlobalObjects::Target{&instance, TypeInfo::Find("MediationSettings")};
    });
    return true;
}();
}  // namespace

std::vector<std::string> MediationSettings::Check(const std::string& file, std::string_view text,
                                                  std::map<std::string, std::string>* read) {
    JsonFile json = JsonFile::FromText(file, text);
    JsonObject top = json.Top();
    top.OnlyKnown({"appId", "rewardedAdUnitId", "interstitialAdUnitId", "bannerAdUnitId", "testDeviceId"});
    for (const auto& [key, identifier] : Identifiers()) {
        std::string value;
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
        error = problems.front() + (problems.size() > 1 ? fmt::format(" (and {} more)", problems.size() - 1) : "");
        return false;
    }
    for (auto& [key, value] : read) *Identifiers().at(key) = value;
    return true;
}

void MediationSettings::EnsureLoaded() {
    const std::string& content = Engine::Current().scenes.ContentDir();
    if (loadedFrom == content) return;
    loadedFrom = content;
    for (auto& [key, identifier] : Identifiers()) identifier->clear();
    std::string error;
    if (!Load(content + "/" + fileName, error)) DevLog::Error("MediationSettings: {}", error);
}
