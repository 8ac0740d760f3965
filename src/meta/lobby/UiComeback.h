#pragma once

#include "core/ui/UICanvas.h"

namespace Engine {
class Button;
class Label;
}  // namespace Engine

/// Pays for the time away. It acts once a run; a sum too small to show is put by for the next time.
class UiComeback final : public UICanvas {
public:
    Engine::Ref<Engine::Label> txtCoin;
    Engine::Ref<Engine::Button> btnClaim, btnClaimAds;

    void Show(bool isShown) override;

private:
    void Start() override;
    /// Whether there is enough to show.
    bool CountEarnings();
    void Pay(int times);
    void SetClaimDone();

    std::int64_t coin = 0;
    bool isInit = false;
};
