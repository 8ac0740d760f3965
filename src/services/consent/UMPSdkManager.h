#pragma once

#include "engine/scene/Component.h"

/// The consent step of the boot.
class UMPSdkManager final : public Engine::Component {
public:
    Engine::Ref<class PopupGDPR> form;
    /// Runs exactly once, whether consent was given, refused, not needed or could not be asked for.
    Engine::Callback<> InitDone;

    void CheckGDPR();

private:
    void OnConsentInfoUpdated(const std::string& consentError);
    void ShowForm(Engine::Callback<> answered);
    void OnFormDismissed(const std::string& formError);
};
