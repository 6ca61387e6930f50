#include "MediationSettings.h"

#include "engine/DevLog.h"
#include "engine/Engine.h"
#include "engine/GlobalObjects.h"
#include "engine/JsonValue.h"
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
    std::vector<std::string> problems;
    auto fail = [&](std::string_view field, std::string_view why) {
        problems.push_back(fmt::format("{}: /: {}: {}", file, field, why));
    };
    nlohmann::ordered_json json;
    std::string error;
    if (!ParseJson(text, json, error)) {
        fail("(file)", error);
        return problems;
    }
    if (!json.is_object()) {
        fail("(file)", "expected a JSON object of the ads account's identifiers");
        return problems;
    }
    for (const auto& [key, value] : json.items()) {
        if (!Identifiers().count(key)) {
            fail(key,
                 "unknown field (expected appId, rewardedAdUnitId, interstitialAdUnitId, bannerAdUnitId or "
                 "testDeviceId)");
        } else if (!value.is_string() || value.get<std::string>().empty()) {
            fail(key, "must be a string naming the identifier");
        } else if (read) {
            (*read)[key] = value.get<std::string>();
        }
    }
    for (const auto& [key, identifier] : Identifiers()) {
        if (!json.contains(key)) fail(key, "missing");
    }
    return problems;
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
