#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "services/ports/Ads.h"

/// What the player sees in place of real ads: a card that stops the game for a moment, and a strip for the banner.
class AdPlaceholder final : public Engine::Component, public IAdSurface {
public:
    Engine::ObjectRef fullScreen;
    Engine::Ref<Engine::Label> txtMessage;
    Engine::Ref<Engine::Label> txtSeconds;
    Engine::Ref<Engine::Image> imgTimer;
    Engine::Ref<Engine::Button> btnClose;  ///< Only on a rewarded ad, whose reward it forfeits.
    Engine::Ref<Engine::Image> banner;
    Engine::ObjectRef collapsibleBanner;

    void ShowFullScreen(AdKind kind, float seconds, Engine::Callback<bool> closed) override;
    void ShowBanner(bool isVisible, Engine::Color background) override;
    void ShowCollapsibleBanner(bool isVisible) override { collapsibleBanner->SetActive(isVisible); }

private:
    void Awake() override;
    void OnDestroy() override;
    Engine::Routine IECountDown(float seconds);
    void Close(bool wasWatched);

    Engine::Callback<bool> onClosed;
    Engine::RoutineHandle countdown;
};
