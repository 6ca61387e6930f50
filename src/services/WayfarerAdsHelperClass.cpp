/*
 * Passes rewarded-video requests to AdNetwork, with RewardedUnit supplying the ad-unit identifier
 * for each of them.
 */
#include "WayfarerAdsHelperClass.h"

#include "MediationSettings.h"
#include "ads/AdNetwork.h"

namespace {
const std::string& RewardedUnit() {
    // The settings are read on first need, so callers require no set-up; a failed read gives an
    // empty identifier.
    MediationSettings::EnsureLoaded();
    return MediationSettings::rewardedAdUnitId;
}
}  // namespace

void WayfarerAdsHelperClass::LoadAllAds() { LoadRewardedVideo(); }

void WayfarerAdsHelperClass::LoadRewardedVideo() { AdNetwork::Get().LoadRewardedVideo(RewardedUnit()); }

bool WayfarerAdsHelperClass::IsRewardedAvailable() { return AdNetwork::Get().IsRewardedVideoAvailable(RewardedUnit()); }

void WayfarerAdsHelperClass::ShowRewardedVideo(std::function<void()> action) {
    AdNetwork& network = AdNetwork::Get();
    if (action) network.rewardedVideoCompleted.Add(network, std::move(action));
    network.ShowRewardedVideo(RewardedUnit());
}
