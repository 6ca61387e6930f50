#pragma once
#include <map>
#include <string>
#include <string_view>
#include <vector>

class Engine;

// The ads account's settings: the application identifier, one ad-unit identifier per
// kind of ad and a test device, read once from "settings/MediationSettings.json" in
// the content folder (they belong to the account, not to the game's code), and the
// player's answer to the consent question for this run, `userConsent` (false until
// the consent screen sets it). One record per engine (`Of`); scenarios read it as
// `@MediationSettings`.
struct MediationSettings {
    explicit MediationSettings(Engine& engine) : engine(&engine) {}

    std::string appId;
    std::string rewardedAdUnitId;
    std::string interstitialAdUnitId;
    std::string bannerAdUnitId;
    std::string testDeviceId;
    bool userConsent = false;

    // `engine`'s record, its identifiers read (EnsureLoaded).
    static MediationSettings& Of(Engine& engine);

    // Reads the identifiers of the engine's content folder unless they are read
    // already. A missing or malformed file is reported in the developer log, and the
    // identifiers are left empty (the ad network then serves an unnamed unit).
    void EnsureLoaded();
    // Reads the identifiers from `path`; false with `error` (the first problem),
    // changing nothing, when the file is not a JSON object of the five identifiers.
    bool Load(const std::string& path, std::string& error);
    // Every problem with `text` as the settings file `file` ("FILE: /: FIELD: why"; the
    // validator lists them); the identifiers it holds go to `read` when given.
    static std::vector<std::string> Check(const std::string& file, std::string_view text,
                                          std::map<std::string, std::string>* read = nullptr);

    static constexpr const char* fileName = "settings/MediationSettings.json";

private:
    Engine* engine;
    std::string loadedFrom;  // the content folder the identifiers were read from
};
