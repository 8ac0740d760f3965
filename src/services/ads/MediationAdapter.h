#pragma once

#include "engine/scene/Component.h"
#include "services/ads/IMediationManager.h"
#include "services/ports/Ads.h"

#include <optional>

/// What both adapters do alike: show ads, pay rewards and report revenue. They differ in which unit they ask for,
/// and in what they do when it fails. Unit ids are the settings under "ads.units".
class MediationAdapter : public Engine::Component, public IMediationManager {
public:
    bool IsLoadInterstitial() final { return IsReady(AdKind::Interstitial); }
    void LoadInterstitial() final { Load(AdKind::Interstitial); }
    void ShowInterstitial(const std::string& placement) final { Show(AdKind::Interstitial, placement); }
    void SetInterBackup() final { isBackupInter = true; }

    bool IsLoadRewardedAd() final { return IsReady(AdKind::Rewarded); }
    void LoadRewardedAd() final { Load(AdKind::Rewarded); }
    void ShowRewardedAd(const std::string& placement) final { Show(AdKind::Rewarded, placement); }

    bool ShowBanner() final;
    void HideBanner() final;
    void ToggleBannerVisibility();

    bool IsShowingAds() const final { return isAdsShowing; }
    void ShowAdIfReady() final;
    void ShowMRecVisibility(bool state) override;
    bool IsShowingMrec() const final { return isMrecShowing; }

protected:
    static IAdMediation& Sdk();
    /// 1, 2, 4 and at most 64 seconds.
    static float BackOffSeconds(int attempt);

    /// Starts the kinds of ad that it serves, once the service is ready.
    virtual void InitFormats() = 0;
    virtual std::string UnitOf(AdKind kind) const;
    virtual void Load(AdKind kind);
    virtual void OnLoadFailed(AdKind kind) = 0;
    /// An ad was dismissed or failed to show, and the next is about to be loaded.
    virtual void OnSpent(AdKind /*kind*/) {}
    virtual void CreateMRec() = 0;
    virtual void OnMRecShown() {}

    void InitSdk(const std::vector<std::string>& unitIds);
    void InitInterstitial();
    void InitRewarded();
    void InitBanner();
    void InitializeMRecAds();
    bool IsReady(AdKind kind) const;
    /// Runs `handler`, which needs nothing of the event, each time that it is raised.
    void On(Engine::Event<const AdInfo&>& event, std::function<void()> handler);

    std::map<AdKind, int> retryAttempts;  ///< Back to 0 with each ad that loads.

private:
    void OnApplicationPause(bool paused) override;
    void OnSdkReady();
    void InitAOA();
    /// Keeps an ad of this kind in stock, whatever becomes of the last.
    void KeepLoaded(AdKind kind);
    /// With the format that the service names, unless one is given.
    void ReportRevenue(AdKind kind, std::optional<std::string> format = {});
    void Show(AdKind kind, const std::string& placement);

    bool isSdkReady = false;
    bool isAdsShowing = false;
    bool isBackupInter = false;
    bool isBannerShowing = false;
    bool isMRecLoaded = false;
    bool isMrecShowing = false;
};
