#pragma once
#include <functional>

class Engine;

// The game's one way to the ad network: every request names the rewarded-video unit
// of the ads account (`MediationSettings::rewardedAdUnitId`), on the network of the
// engine it is given. No state of its own.
class WayfarerAdsHelperClass {
public:
    // Prepares the ads the game uses (the rewarded video); the network calls it once
    // it has started.
    static void LoadAllAds(Engine& engine);
    static void LoadRewardedVideo(Engine& engine);
    static bool IsRewardedAvailable(Engine& engine);
    // Adds `action` (when given) to the network's completed-video handlers, where it
    // stays for every later video too, then shows the rewarded video; without a
    // loaded video nothing shows and nothing is paid.
    static void ShowRewardedVideo(Engine& engine, std::function<void()> action = {});
};
