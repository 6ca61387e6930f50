#include "MediationSettings.h"

#include "engine/DevLog.h"
#include "engine/Engine.h"
#include "engine/GlobalObjects.h"
#include "engine/SceneFile.h"
#include "engine/TypeTable.h"

#include <nlohmann/json.hpp>

#include <map>

namespace {
using Settings = MediationSettings;

// The identifiers by their key in the file.
const std::map<std::string, std::string Settings::*>& Identifiers() {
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

bool MediationSettings::Load(const std::string& path, std::string& error) {
    std::string text;
    if (!SceneFile::ReadText(path, text, error)) return false;
    const auto json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_object()) return (error = path + ": expected a JSON object of identifiers", false);
    std::map<std::string*, std::string> read;
    for (const auto& [key, value] : json.items()) {
        auto known = Identifiers().find(key);
        std::string* identifier = known == Identifiers().end() ? nullptr : &(this->*known->second);
        if (!identifier) return (error = path + ": unknown setting " + key, false);
        if (!value.is_string()) return (error = path + ": " + key + " must be a string", false);
        read[identifier] = value.get<std::string>();
    }
    for (auto& [identifier, value] : read) *identifier = value;
    return true;
}

void MediationSettings::EnsureLoaded() {
    const std::string& content = engine->scenes.ContentDir();
    if (loadedFrom == content) return;
    loadedFrom = content;
    for (auto& [key, identifier] : Identifiers()) (this->*identifier).clear();
    std::string error;
    if (!Load(content + "/" + fileName, error)) DevLog::Error("MediationSettings: {}", error);
}
