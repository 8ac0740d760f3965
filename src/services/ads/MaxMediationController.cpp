#include "services/ads/MaxMediationController.h"

#include "core/save/PlayerDataManager.h"
#include "engine/base/Log.h"
#include "engine/base/Run.h"
#include "engine/storage/Settings.h"
#include "services/ads/AdManager.h"
#include "services/analytics/AnalyticsRevenueAds.h"
#include "services/ports/Reporting.h"

using namespace Engine;

namespace {

constexpr int LongestBackOffExponent = 6;

IAdMediation& Sdk() { return Service<IAdMediation>(); }

std::string UnitOf(AdKind kind) { return Settings::GetString("ads.units." + NameOf(kind)); }

void Attribute(const std::string& event, const std::string& value) {
    Service<IAttribution>().SendEvent(event, {{value, value}});
}

}  // namespace

void MaxMediationController::Init() {
    using enum AdKind;
    Sdk().SetUserId(Service<IAttribution>().DeviceId());
    Sdk().Initialize({UnitOf(Interstitial), UnitOf(Banner), UnitOf(Rewarded), UnitOf(AppOpen)},
                     {this, &MaxMediationController::OnSdkReady});
}

void MaxMediationController::OnSdkReady() {
    isSdkReady = true;
    InitAOA();
    Log::Info("Ad mediation initialised");
    InitInterstitial();
    InitRewarded();
    if (!PlayerDataManager::IsNoAds()) InitBanner();
}

void MaxMediationController::InitAOA() {
    On(Sdk().Events(AdKind::AppOpen).hidden, [] { Load(AdKind::AppOpen); });
    ReportRevenue(AdKind::AppOpen, "");
    Load(AdKind::AppOpen);
}

void MaxMediationController::InitInterstitial() {
    // It listens also with ads removed, since an interstitial may still stand in for a video.
    KeepLoaded(AdKind::Interstitial);
    ReportRevenue(AdKind::Interstitial, "interstitial");
    AdEvents& events = Sdk().Events(AdKind::Interstitial);
    On(events.displayed, [] {
        Log::Info("InterstitialDisplayedEvent");
        Attribute("event_interstitial_ad_impression", "event_interstitial_ad_impression");
    });
    On(events.displayFailed, [this] { isBackupInter = false; });
    On(events.clicked, [this] {
        retries[AdKind::Interstitial].attempt = 0;
        Attribute("event_interstitial_ad_clicked", "interstitial_ad_clicked");
    });
    On(events.hidden, [this] {
        Log::Info("Interstitial dismissed");
        if (std::exchange(isBackupInter, false)) AdManager::Instance->onGetReward();
    });
    if (!PlayerDataManager::IsNoAds()) LoadInterstitial();
}

void MaxMediationController::InitRewarded() {
    KeepLoaded(AdKind::Rewarded);
    ReportRevenue(AdKind::Rewarded);
    AdEvents& events = Sdk().Events(AdKind::Rewarded);
    On(events.loaded, [] { Log::Info("Rewarded ad loaded"); });
    On(events.displayed, [] { Log::Info("Rewarded ad displayed"); });
    On(events.clicked, [] { Attribute("event_video_reward_clicked", "clicked_video"); });
    On(events.rewarded, [] { AdManager::Instance->onGetReward(); });
    On(events.hidden, [] { Log::Info("Rewarded ad dismissed"); });
    LoadRewardedAd();
}

void MaxMediationController::InitBanner() {
    AdEvents& events = Sdk().Events(AdKind::Banner);
    On(events.loaded, [this] {
        Log::Info("Banner ad loaded");
        SetBackgroundBanner();
    });
    events.loadFailed.Add(this,
                          [](const AdInfo& ad) { Log::Info("Banner ad failed to load with error code: " + ad.error); });
    ReportRevenue(AdKind::Banner, "banner");
    Sdk().CreateView(AdKind::Banner, UnitOf(AdKind::Banner));
    Sdk().SetBannerBackground(UnitOf(AdKind::Banner), Clear);
    ShowBanner();
}

void MaxMediationController::InitializeMRecAds() {
    Log::Info("init MREC-------------");
    AdEvents& events = Sdk().Events(AdKind::MRec);
    // It runs again after every failure, and must not report an impression twice.
    for (auto* event : {&events.loaded, &events.loadFailed, &events.revenuePaid}) event->Remove(this);
    On(events.loaded, [this] { isMRecLoaded = true; });
    On(events.loadFailed, [this] { isMRecLoaded = false; });
    ReportRevenue(AdKind::MRec);
    Sdk().CreateView(AdKind::MRec, UnitOf(AdKind::MRec));
}

void MaxMediationController::KeepLoaded(AdKind kind) {
    AdEvents& events = Sdk().Events(kind);
    On(events.loaded, [this, kind] { retries[kind].attempt = 0; });
    On(events.loadFailed, [this, kind] {
        Retry& retry = retries[kind];
        int seconds = 1 << std::min(++retry.attempt, LongestBackOffExponent);
        retry.pending.Stop();
        retry.pending = After(float(seconds), [kind] { Load(kind); });
    });
    for (auto* ended : {&events.displayFailed, &events.hidden})
        On(*ended, [this, kind] {
            Load(kind);
            isAdsShowing = false;
        });
}

void MaxMediationController::On(Event<const AdInfo&>& event, std::function<void()> handler) {
    event.Add(this, [handler = std::move(handler)](const AdInfo&) { handler(); });
}

void MaxMediationController::ReportRevenue(AdKind kind, std::optional<std::string> format) {
    Sdk().Events(kind).revenuePaid.Add(this, [kind, format](const AdInfo& ad) {
        ImpressionData impression{Sdk().CountryCode(), ad.network, ad.unitId,
                                  ad.placement,        ad.revenue, format.value_or(ad.format)};
        AnalyticsRevenueAds::SendEvent(impression);
        if (kind == AdKind::Interstitial || kind == AdKind::Rewarded)
            AnalyticsRevenueAds::SendEventAdsInter(impression);
    });
}

bool MaxMediationController::IsReady(AdKind kind) { return Sdk().IsReady(kind, UnitOf(kind)); }

void MaxMediationController::Load(AdKind kind) { Sdk().Load(kind, UnitOf(kind)); }

void MaxMediationController::Show(AdKind kind, const std::string& placement) {
    if (!IsReady(kind)) return;
    isAdsShowing = true;
    Sdk().Show(kind, UnitOf(kind), placement);
}

void MaxMediationController::ShowAdIfReady() {
    // The app may come back while the consent form is still up.
    if (!isSdkReady || PlayerDataManager::IsNoAds()) return;
    if (IsReady(AdKind::AppOpen))
        Sdk().Show(AdKind::AppOpen, UnitOf(AdKind::AppOpen), "");
    else
        Load(AdKind::AppOpen);
}

void MaxMediationController::OnApplicationPause(bool paused) {
    if (!paused && !std::exchange(isAdsShowing, false)) ShowAdIfReady();
}

bool MaxMediationController::ShowBanner() {
    Sdk().SetViewVisible(AdKind::Banner, UnitOf(AdKind::Banner), true);
    return true;
}

void MaxMediationController::HideBanner() { Sdk().SetViewVisible(AdKind::Banner, UnitOf(AdKind::Banner), false); }

void MaxMediationController::ToggleBannerVisibility() {
    isBannerShowing = !isBannerShowing;
    Sdk().SetViewVisible(AdKind::Banner, UnitOf(AdKind::Banner), isBannerShowing);
}

void MaxMediationController::SetBackgroundBanner() {
    if (!std::exchange(isSetBg, true)) Sdk().SetBannerBackground(UnitOf(AdKind::Banner), Black.WithAlpha(0.5f));
}

void MaxMediationController::ShowMRecVisibility(bool state) {
    Log::Info(state ? "On Show MREC" : "On Hide MREC");
    Sdk().SetViewVisible(AdKind::MRec, UnitOf(AdKind::MRec), state);
    isMrecShowing = state && isMRecLoaded;
    if (isMrecShowing)
        HideBanner();
    else if (state)
        InitializeMRecAds();
}
