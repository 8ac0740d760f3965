/*
 * Chains the consent calls so that the boot can go on when they end: the status update leads to
 * the form if one is required, and both an error and a dismissal reach InitDone.
 */
#include "services/consent/UMPSdkManager.h"

#include "engine/base/Log.h"
#include "engine/base/Run.h"
#include "services/consent/PopupGDPR.h"
#include "services/ports/Consent.h"

using namespace Engine;

void UMPSdkManager::CheckGDPR() {
    Log::Info("Consent status: " + Service<IConsent>().StatusName());
    Service<IConsent>().Update(/*isUnderAge=*/false, {this, &UMPSdkManager::OnConsentInfoUpdated});
}

void UMPSdkManager::OnConsentInfoUpdated(const std::string& consentError) {
    if (!consentError.empty()) {
        // The return below ends the chain, so OnFormDismissed does not run InitDone a second time.
        InitDone();
        return Log::Error("UMP Error 1 " + consentError);
    }
    Service<IConsent>().ShowFormIfRequired({this, &UMPSdkManager::ShowForm}, {this, &UMPSdkManager::OnFormDismissed});
}

void UMPSdkManager::ShowForm(Callback<> answered) {
    // Set before Ask, so that closing the form finds it.
    form->ActionClose = std::move(answered);
    form->Ask();
}

void UMPSdkManager::OnFormDismissed(const std::string& formError) {
    if (!formError.empty()) Log::Error("UMP Error " + formError);
    InitDone();
    if (formError.empty() && Service<IConsent>().CanRequestAds()) Log::Info("UMP Request Ads");
}
