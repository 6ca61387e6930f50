/*
 * Fills the static ad identifiers from a JSON file in the content folder and exposes them to
 * scenes as a global object. Looking up that object calls EnsureLoaded, which reads the file when
 * the content folder differs from the last one, so values are fetched on first use rather than at
 * start-up.
 */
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

// Doubles as the list of keys the file may contain. `userConsent` is not among them, so a file
// that sets it is rejected.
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

bool MediationSettings::Load(const std::string& path, std::string& error) {
    std::string text;
    if (!SceneFile::ReadText(path, text, error)) return false;
    // With exceptions turned off, broken JSON yields a discarded value, which is not an object and
    // so fails the next test.
    const auto json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_object()) return (error = path + ": expected a JSON object of identifiers", false);
    // Values are collected here and copied out only after every key has passed, so a bad entry
    // leaves the identifiers as they were.
    std::map<std::string*, std::string> read;
    for (const auto& [key, value] : json.items()) {
        auto known = Identifiers().find(key);
        std::string* identifier = known == Identifiers().end() ? nullptr : known->second;
        if (!identifier) return (error = path + ": unknown setting " + key, false);
        if (!value.is_string()) return (error = path + ": " + key + " must be a string", false);
        read[identifier] = value.get<std::string>();
    }
    for (auto& [identifier, value] : read) *identifier = value;
    return true;
}

void MediationSettings::EnsureLoaded() {
    const std::string& content = Engine::Current().scenes.ContentDir();
    if (loadedFrom == content) return;
    // Noted before loading, so a failed load is reported once and not retried on each lookup.
    loadedFrom = content;
    // Keeps identifiers of the previous folder from surviving when the new file omits them or
    // fails to load.
    for (auto& [key, identifier] : Identifiers()) identifier->clear();
    std::string error;
    if (!Load(content + "/" + fileName, error)) DevLog::Error("MediationSettings: {}", error);
}
