#include "services/ads/VarnelAdManager.h"

#include "core/flow/GameManager.h"
#include "core/save/PlayerDataManager.h"
#include "core/ui/SystemPopups.h"
#include "services/ads/AdManager.h"
#include "services/ads/AdmobMediationController.h"
#include "services/analytics/TorvikRemoteConfig.h"

namespace VarnelAdManager {

RewardAdStatus ShowAdsReward(Engine::Callback<> onRewarded, const std::string& placement, bool isAutoLog) {
    RewardAdStatus status = AdManager::Instance->ShowAdsReward(std::move(onRewarded), placement, isAutoLog);
    if (status == RewardAdStatus::NoVideoNoInterstitialReward)
        PopupDialogCanvas::Instance()->Show(PopupDialogCanvas::NoAd);
    if (status == RewardAdStatus::NoInternet) PopupDialogCanvas::Instance()->Show(PopupDialogCanvas::NoInternet);
    return status;
}

void ShowInterstitial(const std::string& placement) {
    if (PlayerDataManager::IsNoAds() || GameManager::Instance->isFirstTimeGame) return;
    AdManager::Instance->ShowAd(placement, AdEnums::ShowType::INTERSTITIAL);
}

void ShowBannerMediation() {
    // The two share one strip.
    if (AdmobMediationController::Instance) AdmobMediationController::Instance->HideAllBanner();
    AdManager::Instance->ShowBanner();
}

void ShowBannerCollab() {
    if (!PlayerDataManager::IsNoAds()) AdmobMediationController::Instance->LoadBannerAd();
}

bool IsCollabLevel(int playerLevel) {
    return playerLevel > TorvikRemoteConfig::GetIntConfig("config_lvl_show_collab", 1);
}

void ShowBannerForLevel(int playerLevel) {
    if (IsCollabLevel(playerLevel))
        ShowBannerCollab();
    else
        ShowBannerMediation();
}

}  // namespace VarnelAdManager
