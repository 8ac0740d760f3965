#include "services/ads/MaxMediationController.h"

#include "core/save/PlayerDataManager.h"
#include "engine/base/Log.h"

using namespace Engine;

void MaxMediationController::Init() {
    using enum AdKind;
    InitSdk({UnitOf(Interstitial), UnitOf(Banner), UnitOf(Rewarded), UnitOf(AppOpen)});
}

void MaxMediationController::InitFormats() {
    InitInterstitial();
    InitRewarded();
    On(Sdk().Events(AdKind::Rewarded).loaded, [] { Log::Info("Rewarded ad loaded"); });
    if (PlayerDataManager::IsNoAds()) return;
    InitBanner();
    On(Sdk().Events(AdKind::Banner).loaded, [this] { SetBackgroundBanner(); });
}

void MaxMediationController::OnLoadFailed(AdKind kind) {
    pendingRetries[kind].Stop();
    pendingRetries[kind] = After(BackOffSeconds(++retryAttempts[kind]), [this, kind] { Load(kind); });
}

void MaxMediationController::OnSpent(AdKind kind) {
    Log::Info(kind == AdKind::Rewarded ? "Rewarded ad dismissed" : "Interstitial dismissed");
}

void MaxMediationController::SetBackgroundBanner() {
    if (!std::exchange(isSetBg, true)) Sdk().SetBannerBackground(UnitOf(AdKind::Banner), Black.WithAlpha(0.5f));
}
