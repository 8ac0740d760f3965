/*
 * Runs the mediation with a single unit for each kind of ad and supplies the steps that
 * MediationAdapter leaves open. Init hands over the units, InitFormats starts the formats once the
 * service is ready, and OnLoadFailed schedules the next try. The medium rectangle is not started
 * here, but by the first request to show it.
 */
#include "services/ads/MaxMediationController.h"

#include "core/save/PlayerDataManager.h"
#include "engine/base/Log.h"

#include <fmt/format.h>

using namespace Engine;

void MaxMediationController::Init() {
    using enum AdKind;
    InitSdk({UnitOf(Interstitial), UnitOf(Banner), UnitOf(Rewarded), UnitOf(AppOpen)});
}

void MaxMediationController::InitFormats() {
    InitInterstitial();
    InitRewarded();
    On(Sdk().Events(AdKind::Interstitial).hidden, [] { Log::Info("Interstitial dismissed"); });
    On(Sdk().Events(AdKind::Rewarded).loaded, [] { Log::Info("Rewarded ad loaded"); });
    On(Sdk().Events(AdKind::Rewarded).hidden, [] { Log::Info("Rewarded ad dismissed"); });
    if (PlayerDataManager::IsNoAds()) return;
    InitBanner();
    On(Sdk().Events(AdKind::Banner).loaded, [this] { SetBackgroundBanner(); });
}

void MaxMediationController::OnLoadFailed(AdKind kind) {
    pendingRetries[kind].Stop();
    // The count rises before the delay is worked out, so the first failure waits 1 << 1 = 2
    // seconds. Stopping the older retry first leaves one pending for each kind.
    pendingRetries[kind] = After(BackOffSeconds(++retryAttempts[kind]), [this, kind] { Load(kind); });
}

void MaxMediationController::CreateMRec() {
    Log::Info(fmt::format("density {}", Sdk().ScreenDensity()));
    Sdk().CreateView(AdKind::MRec, UnitOf(AdKind::MRec));
}

void MaxMediationController::ShowMRecVisibility(bool state) {
    MediationAdapter::ShowMRecVisibility(state);
    const Rect layout = Sdk().BannerLayout(UnitOf(AdKind::MRec));
    Log::Info(fmt::format("bannerLayout width {}", layout.Size().x));
    Log::Info(fmt::format("bannerLayout height {}", layout.Size().y));
    Log::Info(fmt::format("bannerLayout x {}", layout.min.x));
    Log::Info(fmt::format("bannerLayout y {}", layout.min.y));
}

void MaxMediationController::SetBackgroundBanner() {
    // InitBanner gives the strip a clear background; the first loaded banner replaces it, and the
    // flag makes later loads skip this call.
    if (!std::exchange(isSetBg, true)) Sdk().SetBannerBackground(UnitOf(AdKind::Banner), Black.WithAlpha(0.5f));
}
