/*
 * Drives the ad service through events: each handler reacts to one result and usually asks for the
 * next ad. InitSdk comes first, and its callback OnSdkReady starts the app-open ad and then the
 * formats that the derived class picks in InitFormats. KeepLoaded closes the loop for
 * interstitials and rewarded ads, from load to show to the next load. Unit ids pass through the
 * virtual UnitOf, so a derived class can change the unit without touching the calls here. The
 * flags tell later calls whether an ad is open, a reward is owed or a view has loaded.
 */
#include "services/ads/MediationAdapter.h"

#include "core/save/PlayerDataManager.h"
#include "engine/base/Log.h"
#include "engine/base/Run.h"
#include "engine/storage/Settings.h"
#include "services/ads/AdManager.h"
#include "services/analytics/AnalyticsRevenueAds.h"
#include "services/ports/Reporting.h"

using namespace Engine;

namespace {

void Attribute(const std::string& event, const std::string& value) {
    Service<IAttribution>().SendEvent(event, {{value, value}});
}

}  // namespace

IAdMediation& MediationAdapter::Sdk() { return Service<IAdMediation>(); }

std::string MediationAdapter::UnitOf(AdKind kind) const { return Settings::GetString("ads.units." + NameOf(kind)); }

// Doubles with each attempt: 0 gives 1, 3 gives 8, and 6 or more gives 64. The cap also keeps the
// shift within an int; attempt must not be negative.
float MediationAdapter::BackOffSeconds(int attempt) {
    constexpr int LongestExponent = 6;
    return float(1 << std::min(attempt, LongestExponent));
}

void MediationAdapter::InitSdk(const std::vector<std::string>& unitIds) {
    Sdk().SetUserId(Service<IAttribution>().DeviceId());
    Sdk().Initialize(unitIds, {this, &MediationAdapter::OnSdkReady});
}

void MediationAdapter::OnSdkReady() {
    isSdkReady = true;
    InitAOA();
    Log::Info("Ad mediation initialised");
    InitFormats();
}

void MediationAdapter::InitAOA() {
    // App-open ads do not go through KeepLoaded, so a failed load is not retried by a timer; the
    // next ShowAdIfReady asks again.
    On(Sdk().Events(AdKind::AppOpen).hidden, [this] { Load(AdKind::AppOpen); });
    ReportRevenue(AdKind::AppOpen, "");
    Load(AdKind::AppOpen);
}

void MediationAdapter::InitInterstitial() {
    // It listens also with ads removed, since an interstitial may still stand in for a video.
    KeepLoaded(AdKind::Interstitial);
    ReportRevenue(AdKind::Interstitial, "interstitial");
    AdEvents& events = Sdk().Events(AdKind::Interstitial);
    On(events.displayed, [] {
        Log::Info("InterstitialDisplayedEvent");
        Attribute("event_interstitial_ad_impression", "event_interstitial_ad_impression");
    });
    // An interstitial that never showed pays nothing, nor may the next plain one pay for it.
    On(events.displayFailed, [this] { isBackupInter = false; });
    On(events.clicked, [this] {
        retryAttempts[AdKind::Interstitial] = 0;
        Attribute("event_interstitial_ad_clicked", "interstitial_ad_clicked");
    });
    On(events.hidden, [this] {
        // The flag is cleared before the reward runs, so one backup pays once, and a backup armed
        // from within onGetReward is not wiped afterwards.
        if (std::exchange(isBackupInter, false)) AdManager::Instance()->onGetReward();
    });
    if (!PlayerDataManager::IsNoAds()) LoadInterstitial();
}

void MediationAdapter::InitRewarded() {
    KeepLoaded(AdKind::Rewarded);
    ReportRevenue(AdKind::Rewarded);
    AdEvents& events = Sdk().Events(AdKind::Rewarded);
    On(events.displayed, [] { Log::Info("Rewarded ad displayed"); });
    On(events.clicked, [] { Attribute("event_video_reward_clicked", "clicked_video"); });
    // The reward hangs on this event and not on hidden, so closing the video without earning it
    // pays nothing.
    On(events.rewarded, [] { AdManager::Instance()->onGetReward(); });
    LoadRewardedAd();
}

void MediationAdapter::InitBanner() {
    AdEvents& events = Sdk().Events(AdKind::Banner);
    On(events.loaded, [] { Log::Info("Banner ad loaded"); });
    events.loadFailed.Add(this,
                          [](const AdInfo& ad) { Log::Info("Banner ad failed to load with error code: " + ad.error); });
    ReportRevenue(AdKind::Banner, "banner");
    Sdk().CreateView(AdKind::Banner, UnitOf(AdKind::Banner));
    Sdk().SetBannerBackground(UnitOf(AdKind::Banner), Clear);
    ShowBanner();
}

void MediationAdapter::InitializeMRecAds() {
    Log::Info("init MREC-------------");
    AdEvents& events = Sdk().Events(AdKind::MRec);
    // It runs again after every failure, and must not report an impression twice.
    for (auto* event : {&events.loaded, &events.loadFailed, &events.revenuePaid}) event->Remove(this);
    On(events.loaded, [this] { isMRecLoaded = true; });
    On(events.loadFailed, [this] { isMRecLoaded = false; });
    ReportRevenue(AdKind::MRec);
    // Creation comes after the subscriptions, so that the result of the load is heard.
    CreateMRec();
}

// Closes the cycle for one kind: a load clears the retry count, a failure goes to the derived
// class, and an ad that ended or could not be shown is replaced at once.
void MediationAdapter::KeepLoaded(AdKind kind) {
    AdEvents& events = Sdk().Events(kind);
    On(events.loaded, [this, kind] { retryAttempts[kind] = 0; });
    On(events.loadFailed, [this, kind] { OnLoadFailed(kind); });
    for (auto* ended : {&events.displayFailed, &events.hidden})
        On(*ended, [this, kind] {
            // OnSpent must come before Load, since it may change which unit UnitOf names.
            OnSpent(kind);
            Load(kind);
            isAdsShowing = false;
        });
}

void MediationAdapter::On(Event<const AdInfo&>& event, std::function<void()> handler) {
    event.Add(this, [handler = std::move(handler)](const AdInfo&) { handler(); });
}

void MediationAdapter::ReportRevenue(AdKind kind, std::optional<std::string> format) {
    // The kind and format are captured by value because the event comes long after this call
    // returns. Interstitials and rewarded ads are reported through a second call as well.
    Sdk().Events(kind).revenuePaid.Add(this, [kind, format](const AdInfo& ad) {
        ImpressionData impression{Sdk().CountryCode(), ad.network, ad.unitId,
                                  ad.placement,        ad.revenue, format.value_or(ad.format)};
        AnalyticsRevenueAds::SendEvent(impression);
        if (kind == AdKind::Interstitial || kind == AdKind::Rewarded)
            AnalyticsRevenueAds::SendEventAdsInter(impression);
    });
}

bool MediationAdapter::IsReady(AdKind kind) const { return Sdk().IsReady(kind, UnitOf(kind)); }

void MediationAdapter::Load(AdKind kind) { Sdk().Load(kind, UnitOf(kind)); }

void MediationAdapter::Show(AdKind kind, const std::string& placement) {
    if (!IsReady(kind)) return;
    // The flag is set before the call, so that a displayFailed raised during Show can clear it;
    // set afterwards, it would stay true with no ad open.
    isAdsShowing = true;
    Sdk().Show(kind, UnitOf(kind), placement);
}

void MediationAdapter::ShowAdIfReady() {
    // The app may come back while the consent form is still up.
    if (!isSdkReady || PlayerDataManager::IsNoAds()) return;
    if (IsReady(AdKind::AppOpen))
        Sdk().Show(AdKind::AppOpen, UnitOf(AdKind::AppOpen), "");
    else
        Load(AdKind::AppOpen);
}

void MediationAdapter::OnApplicationPause(bool paused) {
    // Coming back while a full-screen ad is marked as open shows no app-open ad, but clears the
    // mark, so the next return may show one. Going into the background leaves the mark alone.
    if (!paused && !std::exchange(isAdsShowing, false)) ShowAdIfReady();
}

bool MediationAdapter::ShowBanner() {
    Sdk().SetViewVisible(AdKind::Banner, UnitOf(AdKind::Banner), true);
    return true;
}

void MediationAdapter::HideBanner() { Sdk().SetViewVisible(AdKind::Banner, UnitOf(AdKind::Banner), false); }

void MediationAdapter::ToggleBannerVisibility() {
    isBannerShowing = !isBannerShowing;
    Sdk().SetViewVisible(AdKind::Banner, UnitOf(AdKind::Banner), isBannerShowing);
}

void MediationAdapter::ShowMRecVisibility(bool state) {
    Log::Info(state ? "On Show MREC" : "On Hide MREC");
    Sdk().SetViewVisible(AdKind::MRec, UnitOf(AdKind::MRec), state);
    // Asking for a view that has not loaded counts as not showing and creates it anew;
    // isMrecShowing turns true only when a later call finds it loaded. Hiding takes neither branch
    // below.
    isMrecShowing = state && isMRecLoaded;
    if (isMrecShowing)
        OnMRecShown();
    else if (state)
        InitializeMRecAds();
}
