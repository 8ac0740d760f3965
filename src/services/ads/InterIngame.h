#pragma once

#include "core/base/Singleton.h"
#include "engine/ui/Label.h"

/// Softens the timed interstitial in the hubs: a gift of coins and a filling bar come first.
/// It also restarts the interstitial countdown whenever any interstitial is displayed.
class InterIngame final : public Singleton<InterIngame> {
public:
    Engine::Ref<Engine::Image> progress;
    Engine::Ref<Engine::Label> text;
    Engine::ObjectRef reward;
    Engine::ObjectRef panel;

    /// Refuses outside a hub, without an interstitial, or with ads removed; the countdown then stays stopped.
    void ShowInter(const std::string& placement);
    void CancelShowInter();
    void OnInterstitialDisplayedEvent();

private:
    void Start() override;
    Engine::Routine IEShowInter(std::string placement, std::int64_t coins);
    void ReturnJoystick();

    bool holdsJoystick = false;
};

/// Counts down to an interstitial for as long as it is active.
class UiShowAds final : public Engine::Component {
public:
    float timeShowAds = 3;
    Engine::Ref<Engine::Image> imgLoad;
    Engine::Ref<Engine::Label> txtShowAds;

private:
    void OnEnable() override;
    void Update() override;

    float timer = 0;
};
