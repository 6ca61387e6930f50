/*
 * Passes rewarded-video requests to the given engine's ad network, reading the unit id from the
 * settings at each call.
 */
#include "WayfarerAdsHelperClass.h"

#include "MediationSettings.h"
#include "ads/AdNetwork.h"

namespace {
const std::string& RewardedUnit(Engine& engine) { return MediationSettings::Of(engine).rewardedAdUnitId; }
}  // namespace

void WayfarerAdsHelperClass::LoadAllAds(Engine& engine) { LoadRewardedVideo(engine); }

void WayfarerAdsHelperClass::LoadRewardedVideo(Engine& engine) {
    AdNetwork::Get(engine).LoadRewardedVideo(RewardedUnit(engine));
}

bool WayfarerAdsHelperClass::IsRewardedAvailable(Engine& engine) {
    return AdNetwork::Get(engine).IsRewardedVideoAvailable(RewardedUnit(engine));
}

void WayfarerAdsHelperClass::ShowRewardedVideo(Engine& engine, std::function<void()> action) {
    AdNetwork& network = AdNetwork::Get(engine);
    // Added before the video is shown, so the handler is already in place if completion is
    // reported during that call.
    if (action) network.rewardedVideoCompleted.Add(network, std::move(action));
    network.ShowRewardedVideo(RewardedUnit(engine));
}
