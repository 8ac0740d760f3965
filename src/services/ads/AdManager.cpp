/*
 * Decides which ad answers a request and passes it to the mediation adapter found on the first
 * child. Init has to run first, as everything else reaches the adapter through Mediation. The
 * callbacks are stored before an ad is shown, and a rewarded request tries a video first and an
 * interstitial second.
 */
#include "services/ads/AdManager.h"

#include "core/flow/GameManager.h"
#include "core/ui/UiController.h"
#include "engine/base/Log.h"
#include "engine/base/Run.h"
#include "engine/scene/Scenes.h"
#include "meta/quest/QuestController.h"
#include "meta/quest/UiQuest.h"
#include "services/analytics/Analytics.h"
#include "services/ports/Device.h"

using namespace Engine;
using AdEnums::ShowType;

namespace {

// Hands out the reward, then resets the capping time and moves the video quest on. Without a
// reward callback all of it is skipped, the analytics included.
void GrantVideoReward(const Callback<>& onRewarded, const std::string& placement) {
    if (!onRewarded) return;
    Analytics::LogEventWatchVideo(placement);
    Analytics::LogEventByName(placement);
    onRewarded();
    GameManager::Instance()->ResetCappingTime();
    QuestController::Instance()->QuestUpdate(QuestType::watch_video, 1);
    GameManager::Instance()->uiController->UiQuest->ResetLayoutQuest();
}

}  // namespace

void AdManager::Init() {
    adapter = Owner().Child(0);
    Log::Info("InitAds");
    Mediation().Init();
}

// More than a question: a missing ad is requested on the way, so asking again later may succeed.
// NO_AD runs onClosed at once and returns true, which makes ShowAd succeed with nothing shown.
bool AdManager::IsInterstitialLoaded(ShowType type) {
    switch (type) {
    case ShowType::VIDEO_REWARD:
        if (Mediation().IsLoadRewardedAd()) return true;
        Mediation().LoadRewardedAd();
        return false;
    case ShowType::INTERSTITIAL:
        if (Mediation().IsLoadInterstitial()) return true;
        Mediation().LoadInterstitial();
        return false;
    case ShowType::NO_AD: onClosed(); return true;
    default: return false;
    }
}

bool AdManager::ShowAd(const std::string& placement, ShowType type) {
    if (!IsInterstitialLoaded(type)) return false;
    if (type == ShowType::VIDEO_REWARD) Mediation().ShowRewardedAd(placement);
    if (type == ShowType::INTERSTITIAL) {
        Log::Info("Inter_Interaction");
        Mediation().ShowInterstitial(placement);
    }
    return true;
}

bool AdManager::ShowAd(const std::string& placement, ShowType type, Callback<> closed, Callback<> rewarded) {
    // Replaces the callbacks of the previous request, and does so before showing because the
    // adapter runs them from here.
    RegisterInterstitialListener(std::move(closed), std::move(rewarded));
    return ShowAd(placement, type);
}

void AdManager::RegisterInterstitialListener(Callback<> closed, Callback<> rewarded) {
    onClosed = std::move(closed);
    onGetReward = std::move(rewarded);
}

bool AdManager::IsReady() {
    // Just the video counts as ready. The interstitial is requested here so that ShowAdsReward may
    // have something to fall back on.
    if (Mediation().IsLoadRewardedAd()) return true;
    Mediation().LoadInterstitial();
    return false;
}

RewardAdStatus AdManager::ShowAdsReward(Callback<> onRewarded, const std::string& placement, bool isAutoLog) {
    auto report = [&](const char* name) {
        if (isAutoLog) Analytics::LogEventByName(name);
    };

    if (!Service<INetwork>().IsReachable()) {
        report("Monetize_reward_no_internet");
        report("Monetize_interstitial_no_internet");
        return RewardAdStatus::NoInternet;
    }
    if (IsReady()) {
        // The callback and the placement are captured by copy, because the reward comes after this
        // method has returned.
        ShowAd(placement, ShowType::VIDEO_REWARD, {}, {this, [=] { GrantVideoReward(onRewarded, placement); }});
        return RewardAdStatus::ShowVideoReward;
    }
    report("Monetize_no_reward");
    // IsReady has just asked for an interstitial, so a plain check is enough here.
    if (!Mediation().IsLoadInterstitial()) {
        report("Monetize_no_interstitial");
        report("Monetize_no_reward_no_interstitial");
        return RewardAdStatus::NoVideoNoInterstitialReward;
    }
    Mediation().SetInterBackup();
    // The caller's callback is passed on directly, so a reward by interstitial does not count for
    // the video quest or reset the capping time.
    ShowAd(placement, ShowType::INTERSTITIAL, {}, std::move(onRewarded));
    return RewardAdStatus::ShowInterstitialReward;
}

bool AdManager::ShowBanner() {
    try {
        // A std::exception from the adapter is logged and becomes false, so a missing banner does
        // not stop the caller.
        return Mediation().ShowBanner();
    } catch (const std::exception& error) {
        Log::Info(error.what());
        return false;
    }
}
