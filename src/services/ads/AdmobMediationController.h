#pragma once

#include "core/base/Singleton.h"
#include "services/ports/ExtraAds.h"

/// Asks the second ad network for a collapsible banner, and shows either that or the mediation's, never both.
class AdmobMediationController final : public Singleton<AdmobMediationController> {
public:
    void LoadBannerAd();
    /// Unless forced, it waits for four views to gather and keeps the newest.
    void DestroyBannerView(bool isForceDestroy);
    void ShowAllBanner();
    void HideAllBanner();
    // Of the newest view alone.
    void ShowBanner();
    void HideBanner();

private:
    void Listen(IBannerView& view);
    void OnLoaded();

    std::vector<std::shared_ptr<IBannerView>> _listBannerView;  ///< Oldest first.
};
