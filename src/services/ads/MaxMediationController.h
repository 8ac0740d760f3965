#pragma once

#include "services/ads/MediationAdapter.h"

/// The adapter with one ad unit for each kind of ad. A load that fails is tried again for ever, after 2, 4, 8 and
/// at most 64 seconds.
class MaxMediationController final : public MediationAdapter {
public:
    void Init() override;
    /// Darkens the strip behind the banner, once.
    void SetBackgroundBanner();

private:
    void InitFormats() override;
    void OnLoadFailed(AdKind kind) override;
    void CreateMRec() override;
    void OnMRecShown() override { HideBanner(); }
    void ShowMRecVisibility(bool state) final;

    std::map<AdKind, Engine::RoutineHandle> pendingRetries;
    bool isSetBg = false;
};
