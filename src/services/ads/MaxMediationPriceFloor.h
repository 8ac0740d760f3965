#pragma once

#include "services/ads/MediationAdapter.h"

/// The formats that the waterfall starts, as bits.
namespace TypeAdsMax {
enum : int { Inter = 1, Banner = 2, Reward = 4, Inter_Reward = 8, MRec = 16 };
}

/// The adapter that asks a list of units in turn, from the highest price floor down; the lists are the settings under
/// "ads.waterfall". After three fruitless passes it loads only when the game asks, until an ad has been shown.
class MaxMediationPriceFloor final : public MediationAdapter {
public:
    int TypeAdsUse = 0;
    Engine::Callback<> ActShowMrec;

    void Init() override;
    void ShowMRecVisibility(bool state) override;
    void ResetSetupInter() { OnSpent(AdKind::Interstitial); }
    void ResetSetupRV() { OnSpent(AdKind::Rewarded); }
    void DisableB2BAdsUnit();
    void DisableAutoRetriesAdsUnit();
    float GetHeightBannerView() const;

    /// Where the medium rectangle goes, in density-independent pixels, for a safe area in pixels.
    static Engine::Vec2 MRecPosition(Engine::Rect safeArea, float density);

private:
    static constexpr int MAX_RETRIES = 3;

    struct Waterfall {
        std::vector<std::string> units;
        std::size_t index = 0;
        int passes = 0;
    };

    void InitFormats() override;
    std::string UnitOf(AdKind kind) const override;
    void Load(AdKind kind) override;
    void OnLoadFailed(AdKind kind) override;
    void OnSpent(AdKind kind) override;
    void CreateMRec() override;
    void OnMRecShown() override { ActShowMrec(); }
    void LogEvents();
    std::vector<std::string> AllFloors() const;

    std::map<AdKind, Waterfall> waterfalls;
};
