#pragma once

#include "core/ui/UICanvas.h"

/// Offered as a champion match opens: for a video, fight at once as one of the two top champions, at double speed.
class UiChooseRole : public UICanvas {
public:
    Engine::Ref<Engine::Button> btnLeft;
    Engine::Ref<Engine::Button> btnRight;
    Engine::Ref<Engine::Button> btnNoThanks;

    void ActionLeft();
    void ActionRight();
    void OnBackPressed() override;

private:
    void Start() override;
    /// `fromTop` 1 is the last special model, 2 the one before.
    void TakeRole(int fromTop);
};
