#pragma once

#include "engine/base/Event.h"

#include <string>

enum class RewardAdStatus { NoInternet, ShowVideoReward, ShowInterstitialReward, NoVideoNoInterstitialReward };

/// The ads as screens ask for them.
namespace VarnelAdManager {

/// Runs `onRewarded` after a video or its fallback; when there is neither, a dialog says why.
RewardAdStatus ShowAdsReward(Engine::Callback<> onRewarded, const std::string& placement, bool isAutoLog = true);
/// The same, but it keeps asking for two seconds behind the waiting overlay before it gives up.
void WaitForAdsReward(Engine::Callback<> onRewarded, const std::string& placement);
/// Not in the first two minutes of play, nor once ads are removed.
void ShowInterstitial(const std::string& placement);
void ShowBannerMediation();
/// The collapsible banner, unless ads are removed.
void ShowBannerCollab();
/// Whether the player is above the remotely set level from which the collapsible banner is shown.
bool IsCollabLevel(int playerLevel);
/// The collapsible banner above that level, and the plain one up to it.
void ShowBannerForLevel(int playerLevel);

}  // namespace VarnelAdManager
