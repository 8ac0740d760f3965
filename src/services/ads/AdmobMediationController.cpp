/*
 * Loads collapsible banners from a second network and decides, after each result, whose banner the
 * player sees. LoadBannerAd trims the list, adds a view and subscribes to it. A collapsible ad
 * then hides the mediation's banner and shows the views held here, while a plain ad or a failure
 * brings the mediation's banner back. The list is the state that the methods share, and its last
 * entry counts as the current view.
 */
#include "services/ads/AdmobMediationController.h"

#include "core/save/PlayerDataManager.h"
#include "engine/base/Log.h"
#include "engine/base/Run.h"
#include "engine/storage/Settings.h"
#include "services/ads/AdManager.h"

using namespace Engine;

namespace {

constexpr std::size_t MostViews = 4;

}  // namespace

void AdmobMediationController::LoadBannerAd() {
    if (PlayerDataManager::IsNoAds()) return;
    DestroyBannerView(false);
    Log::Info("Creating banner view");
    const auto view = Service<IBannerNetwork>().CreateAdaptiveBanner(Settings::GetString("ads.units.collapsible"));
    view->Load({{"collapsible", "bottom"}});
    // The view joins the list before Listen subscribes, because OnLoaded reads the last entry.
    _listBannerView.push_back(view);
    Listen(*view);
}

// LoadBannerAd trims before it adds, so its list stays at four or fewer: a load that finds four
// drops the three oldest and ends with two.
void AdmobMediationController::DestroyBannerView(bool isForceDestroy) {
    if (isForceDestroy)
        _listBannerView.clear();
    else if (_listBannerView.size() >= MostViews)
        _listBannerView.erase(_listBannerView.begin(), _listBannerView.end() - 1);
}

void AdmobMediationController::Listen(IBannerView& view) {
    // The handler captures only the pointer, so the text must outlive the subscription, as string
    // literals do.
    const auto log = [this](Event<>& event, const char* text) { event.Add(this, [text] { Log::Info(text); }); };
    view.loaded.Add(this, &AdmobMediationController::OnLoaded);
    view.loadFailed.Add(this, [](const std::string& error) {
        Log::Error("Banner view failed to load an ad with error : " + error);
        VarnelAdManager::ShowBannerMediation();
    });
    view.paid.Add(this, [](std::int64_t value, const std::string& currency) {
        Log::Info(fmt::format("Banner view paid {} {}.", value, currency));
    });
    log(view.impressionRecorded, "Banner view recorded an impression.");
    log(view.clicked, "Banner view was clicked.");
    log(view.fullScreenOpened, "Banner view full screen content opened.");
    log(view.fullScreenClosed, "Banner view full screen content closed.");
}

void AdmobMediationController::OnLoaded() {
    const IBannerView& current = *_listBannerView.back();
    Log::Info("Banner view loaded an ad with response : " + current.ResponseInfo());
    if (!current.IsCollapsible()) return VarnelAdManager::ShowBannerMediation();
    AdManager::Instance()->HideBanner();
    ShowAllBanner();
}

void AdmobMediationController::ShowAllBanner() {
    for (const auto& view : _listBannerView) view->SetVisible(true);
}

void AdmobMediationController::HideAllBanner() {
    for (const auto& view : _listBannerView) view->SetVisible(false);
}

void AdmobMediationController::ShowBanner() {
    Log::Info("show banner view.");
    if (!_listBannerView.empty()) _listBannerView.back()->SetVisible(true);
}

void AdmobMediationController::HideBanner() {
    Log::Info("hide banner view.");
    if (!_listBannerView.empty()) _listBannerView.back()->SetVisible(false);
}
