#pragma once

#include "core/ui/UICanvas.h"

class PrefabsController;

/// What the win and lose screens share: the player's model on a stage, and the way back to the hub.
class UiGymResult : public UICanvas {
public:
    Engine::Ref<Engine::Button> btnGotoGym;
    Engine::ObjectRef objHuman;  ///< The model's stage.
    Engine::ObjectRef adHolder;

    void Show(bool isShown) override;

protected:
    void OnDisable() override;

    /// The model lasts only as long as the screen is open, so nothing of one match shows after another.
    PrefabsController& Stage(const Engine::TemplateOf<PrefabsController>& model, int animSlot);
    /// The player's body, or the one that he has been lent.
    static const Engine::TemplateOf<PrefabsController>& PlayerModel();
    /// Closes, starts the mode's cooldown and loads the hub; with a placement, past an interstitial if one is due.
    void GoHome(const char* interstitial = nullptr);

private:
    Engine::Ref<PrefabsController> prefabs;
};
