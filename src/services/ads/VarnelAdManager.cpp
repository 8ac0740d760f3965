/*
 * Passes the screens' ad requests on to the ad managers and turns a failed rewarded request into a
 * dialog. A rewarded ad can be asked for once, with the outcome returned, or through a routine
 * that retries behind the waiting overlay. The choice between the two banners depends on the
 * player's level.
 */
#include "services/ads/VarnelAdManager.h"

#include "core/flow/GameManager.h"
#include "core/save/PlayerDataManager.h"
#include "core/ui/SystemPopups.h"
#include "services/ads/AdManager.h"
#include "services/ads/AdmobMediationController.h"
#include "services/analytics/Analytics.h"
#include "services/analytics/TorvikRemoteConfig.h"

namespace VarnelAdManager {

namespace {

constexpr float OverlaySeconds = 15;
constexpr float PatienceSeconds = 2;
constexpr float RetrySeconds = 0.5f;

void Explain(PopupDialogCanvas::Panel dialog, std::initializer_list<const char*> events) {
    PopupDialogCanvas::Instance()->Show(dialog);
    for (const char* event : events) Analytics::LogEventByName(event);
}

// Both parameters are taken by value because the coroutine outlives the call that starts it; a
// reference to the caller's placement could dangle after the first co_await.
Engine::Routine ActionWatchVideo(Engine::Callback<> onRewarded, std::string placement) {
    auto status = RewardAdStatus::NoVideoNoInterstitialReward;
    // Tries at 0, 0.5, 1 and 1.5 seconds, then waits once more and gives up at 2. Any other
    // status, no internet included, ends the loop at once.
    for (float waited = 0; waited < PatienceSeconds; waited += RetrySeconds) {
        // onRewarded is not moved, since a later pass hands it over again. Automatic logging is
        // off; Explain sends the events after the loop.
        status = AdManager::Instance()->ShowAdsReward(onRewarded, placement, false);
        if (status != RewardAdStatus::NoVideoNoInterstitialReward) break;
        co_await Engine::Wait(RetrySeconds);
    }
    WaitingCanvas::Instance()->Hide();
    if (status == RewardAdStatus::NoInternet)
        Explain(PopupDialogCanvas::NoInternet, {"Monetize_reward_no_internet", "Monetize_interstitial_no_internet"});
    if (status == RewardAdStatus::NoVideoNoInterstitialReward)
        Explain(PopupDialogCanvas::NoAd, {"Monetize_no_reward", "Monetize_no_reward_no_interstitial"});
}

}  // namespace

void WaitForAdsReward(Engine::Callback<> onRewarded, const std::string& placement) {
    WaitingCanvas::Instance()->Show("", {}, OverlaySeconds);
    // Not on the screen that asks, which may be hidden meanwhile and would leave the overlay up.
    AdManager::Instance()->StartRoutine(ActionWatchVideo(std::move(onRewarded), placement));
}

RewardAdStatus ShowAdsReward(Engine::Callback<> onRewarded, const std::string& placement, bool isAutoLog) {
    RewardAdStatus status = AdManager::Instance()->ShowAdsReward(std::move(onRewarded), placement, isAutoLog);
    if (status == RewardAdStatus::NoVideoNoInterstitialReward)
        PopupDialogCanvas::Instance()->Show(PopupDialogCanvas::NoAd);
    if (status == RewardAdStatus::NoInternet) PopupDialogCanvas::Instance()->Show(PopupDialogCanvas::NoInternet);
    return status;
}

void ShowInterstitial(const std::string& placement) {
    // The request is dropped without telling the caller, so no screen may count on an ad to
    // follow.
    if (PlayerDataManager::IsNoAds() || GameManager::Instance()->isFirstTimeGame) return;
    AdManager::Instance()->ShowAd(placement, AdEnums::ShowType::INTERSTITIAL);
}

void ShowBannerMediation() {
    // The two share one strip.
    if (AdmobMediationController::Instance()) AdmobMediationController::Instance()->HideAllBanner();
    AdManager::Instance()->ShowBanner();
}

void ShowBannerCollab() {
    if (!PlayerDataManager::IsNoAds()) AdmobMediationController::Instance()->LoadBannerAd();
}

bool IsCollabLevel(int playerLevel) {
    // The comparison is strict: with the default of 1, level 1 gives the plain banner and level 2
    // the collapsible one.
    return playerLevel > TorvikRemoteConfig::GetIntConfig("config_lvl_show_collab", 1);
}

void ShowBannerForLevel(int playerLevel) {
    if (IsCollabLevel(playerLevel))
        ShowBannerCollab();
    else
        ShowBannerMediation();
}

}  // namespace VarnelAdManager
