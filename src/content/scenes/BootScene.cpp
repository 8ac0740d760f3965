/*
 * Builds the boot scene below one root: the game service, the ad manager with one mediation
 * adapter, the consent manager with its form, and the loading screen. The loading screen comes
 * last because it is handed the consent manager.
 */
#include "content/scenes/BootScene.h"

#include "content/screens/system/SystemScreens.h"
#include "core/flow/LoadingStartManager.h"
#include "engine/storage/Settings.h"
#include "services/ads/AdManager.h"
#include "services/ads/MaxMediationController.h"
#include "services/ads/MaxMediationPriceFloor.h"
#include "services/analytics/GameService.h"
#include "services/consent/UMPSdkManager.h"

using namespace Engine;

namespace Content {

void BuildBootScene(ObjectRef root) {
    root->AddChild<GameService>("GameService");

    ObjectRef ads = root->AddChild<AdManager>("AdManager");
    // Only the exact value "waterfall" picks the price-floor adapter, which also takes its formats
    // from the settings; any other value gets MaxMediationController.
    if (Settings::GetString("ads.adapter") == "waterfall")
        ads->AddChild<MaxMediationPriceFloor>("Mediation")->TypeAdsUse = Settings::GetInt("ads.waterfall.formats");
    else
        ads->AddChild<MaxMediationController>("Mediation");
    AddAdPlaceholder(root);

    auto consent = root->AddChild<UMPSdkManager>("UMPSdkManager");
    consent->form = AddConsentForm(root);
    AddLoadingScreen(root)->popupGDPR = consent;
}

}  // namespace Content
