#pragma once

#include "core/base/Singleton.h"
#include "engine/base/Clock.h"
#include "services/ports/ExtraAds.h"

/// Plays an audio ad on entering a hub, unless one has begun or ended within the remotely set capping time.
class OddeAdsController final : public Singleton<OddeAdsController> {
public:
    Engine::ObjectRef iconAnchor;
    int TypeAdsUse = 1;  ///< The placements to create: one bit for each IAudioAds::PlacementType, in that order.

    bool IsCapping() const;
    void InitializeSDK();
    void CreateAdUnit(const std::string& placementId, IAudioAds::PlacementType type);
    void SubscribePlacement(const std::string& placementId);
    void ShowAd(const std::string& adID);
    void RemoveAd(const std::string& adID);

    void PlayIconAd() { ShowAd(IconId()); }
    void PlayRewardedIconAd() { ShowAd(UnassignedId); }
    void PlayBannerAd() { ShowAd(UnassignedId); }
    void PlayRewardedBannerAd() { ShowAd(UnassignedId); }
    void RemoveIconAd() { RemoveAd(IconId()); }
    void RemoveRewardedIconAd() { RemoveAd(UnassignedId); }
    void RemoveBannerAd() { RemoveAd(UnassignedId); }
    void RemoveRewardedBannerAd() { RemoveAd(UnassignedId); }

private:
    /// Only the icon has a placement of its own.
    static constexpr const char* UnassignedId = "Placement ID";
    static std::string IconId();

    void Start() override { InitializeSDK(); }
    void OnApplicationPause(bool paused) override;
    void OnInitialized();

    Engine::DateTime cappedTime;
};
