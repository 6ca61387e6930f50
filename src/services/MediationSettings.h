#pragma once
#include <map>
#include <string>
#include <string_view>
#include <vector>

// The ads account's settings: the application identifier, one ad-unit identifier per
// kind of ad and a test device, read once from "settings/MediationSettings.json" in
// the content folder (they belong to the account, not to the game's code), and the
// player's answer to the consent question for this run, `userConsent` (false until
// the consent screen sets it). Scenarios read them as `@MediationSettings`.
struct MediationSettings {
    static inline std::string appId;
    static inline std::string rewardedAdUnitId;
    static inline std::string interstitialAdUnitId;
    static inline std::string bannerAdUnitId;
    static inline std::string testDeviceId;
    static inline bool userConsent = false;

    // Reads the identifiers of the current content folder unless they are read
    // already. A missing or malformed file is reported in the developer log, and the
    // identifiers are left empty (the ad network then serves an unnamed unit).
    static void EnsureLoaded();
    // Reads the identifiers from `path`; false with `error` (the first problem),
    // changing nothing, when the file is not a JSON object of the five identifiers.
    static bool Load(const std::string& path, std::string& error);
    // Every problem with `text` as the settings file `file` ("FILE: /: FIELD: why"; the
    // validator lists them); the identifiers it holds go to `read` when given.
    static std::vector<std::string> Check(const std::string& file, std::string_view text,
                                          std::map<std::string, std::string>* read = nullptr);

    static constexpr const char* fileName = "settings/MediationSettings.json";
};
