#pragma once

#include <string>

/// An adapter between the AdManager and an ad mediation service.
class IMediationManager {
public:
    virtual void Init() = 0;

    virtual bool IsLoadInterstitial() = 0;
    virtual void LoadInterstitial() = 0;
    /// Does nothing when none is ready.
    virtual void ShowInterstitial(const std::string& placement) = 0;
    /// The next interstitial stands in for a video: its dismissal runs AdManager::onGetReward.
    virtual void SetInterBackup() = 0;

    virtual bool IsLoadRewardedAd() = 0;
    virtual void LoadRewardedAd() = 0;
    /// Runs AdManager::onGetReward when the reward is earned.
    virtual void ShowRewardedAd(const std::string& placement) = 0;

    virtual bool ShowBanner() = 0;
    virtual void HideBanner() = 0;
    /// Whether a full-screen ad is open.
    virtual bool IsShowingAds() const = 0;
    /// Shows the app-open ad, or else asks for one.
    virtual void ShowAdIfReady() = 0;
    virtual void ShowMRecVisibility(bool state) = 0;
    virtual bool IsShowingMrec() const = 0;

protected:
    ~IMediationManager() = default;
};
