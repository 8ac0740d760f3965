#pragma once

#include "engine/scene/Component.h"
#include "services/ads/IMediationManager.h"
#include "services/ports/Ads.h"

#include <optional>

/// The adapter with one ad unit for each kind of ad, named in the settings under "ads.units". A load that fails is
/// tried again for ever, after 2, 4, 8 and at most 64 seconds.
class MaxMediationController final : public Engine::Component, public IMediationManager {
public:
    void Init() override;

    bool IsLoadInterstitial() override { return IsReady(AdKind::Interstitial); }
    void LoadInterstitial() override { Load(AdKind::Interstitial); }
    void ShowInterstitial(const std::string& placement) override { Show(AdKind::Interstitial, placement); }
    void SetInterBackup() override { isBackupInter = true; }

    bool IsLoadRewardedAd() override { return IsReady(AdKind::Rewarded); }
    void LoadRewardedAd() override { Load(AdKind::Rewarded); }
    void ShowRewardedAd(const std::string& placement) override { Show(AdKind::Rewarded, placement); }

    bool ShowBanner() override;
    void HideBanner() override;
    void ToggleBannerVisibility();
    /// Darkens the strip behind the banner, once.
    void SetBackgroundBanner();

    bool IsShowingAds() const override { return isAdsShowing; }
    void ShowAdIfReady() override;
    void ShowMRecVisibility(bool state) override;
    bool IsShowingMrec() const override { return isMrecShowing; }

private:
    struct Retry {
        int attempt = 0;
        Engine::RoutineHandle pending;
    };

    void OnApplicationPause(bool paused) override;

    void OnSdkReady();
    void InitAOA();
    void InitInterstitial();
    void InitRewarded();
    void InitBanner();
    void InitializeMRecAds();
    /// Keeps an ad of this kind in stock, whatever becomes of the last.
    void KeepLoaded(AdKind kind);
    /// Runs `handler`, which needs nothing of the event, each time that it is raised.
    void On(Engine::Event<const AdInfo&>& event, std::function<void()> handler);
    /// With the format that the service names, unless one is given.
    void ReportRevenue(AdKind kind, std::optional<std::string> format = {});

    static bool IsReady(AdKind kind);
    static void Load(AdKind kind);
    void Show(AdKind kind, const std::string& placement);

    std::map<AdKind, Retry> retries;
    bool isSdkReady = false;
    bool isAdsShowing = false;
    bool isBackupInter = false;
    bool isBannerShowing = false;
    bool isSetBg = false;
    bool isMRecLoaded = false;
    bool isMrecShowing = false;
};
