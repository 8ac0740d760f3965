#pragma once

#include "core/base/Singleton.h"
#include "services/ads/IMediationManager.h"
#include "services/ads/VarnelAdManager.h"

namespace AdEnums {
enum class ShowType { NO_AD, INTERSTITIAL, VIDEO_REWARD, BANNER, INTERSTITIAL_REWARD };
}

/// Chooses which ad answers a request, and holds the reward until it is earned. Its first child carries the adapter.
/// It lasts from the boot scene to the end of the run.
class AdManager final : public Singleton<AdManager> {
public:
    static constexpr SingletonAttribute Attribute{.IsDontDestroy = true};

    Engine::Callback<> onClosed;     ///< Run when NO_AD is asked for.
    Engine::Callback<> onGetReward;  ///< Run by the adapter.

    void Init();
    /// Throws before Init.
    IMediationManager& Mediation() const { return *adapter->Peek<IMediationManager>(); }

    /// For every kind of ad; when it is not ready, it is asked for.
    bool IsInterstitialLoaded(AdEnums::ShowType type);
    /// False when it was not ready.
    bool ShowAd(const std::string& placement, AdEnums::ShowType type);
    bool ShowAd(const std::string& placement, AdEnums::ShowType type, Engine::Callback<> closed,
                Engine::Callback<> rewarded);
    void RegisterInterstitialListener(Engine::Callback<> closed, Engine::Callback<> rewarded);

    /// Whether a video is ready; if not, its fallback is prepared.
    bool IsReady();
    /// A video, or else an interstitial. It shows no dialog; `isAutoLog` reports what was lacking.
    RewardAdStatus ShowAdsReward(Engine::Callback<> onRewarded, const std::string& placement, bool isAutoLog = true);

    /// Never throws.
    bool ShowBanner();
    void HideBanner() { Mediation().HideBanner(); }
    /// The app-open ad.
    void ShowAOA() { Mediation().ShowAdIfReady(); }
    bool IsShowingAds() const { return Mediation().IsShowingAds(); }

private:
    Engine::ObjectRef adapter;
};
