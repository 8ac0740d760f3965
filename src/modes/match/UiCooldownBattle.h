#pragma once

#include "core/ui/UICanvas.h"

/// The champions' clock. It opens on the training phase, whose end it announces, and also times the power phase.
class UiCooldownBattle final : public UICanvas {
public:
    static constexpr float TIME_COOLDOWN = 20;
    static constexpr float TIME_COOLDOWN_POWER = 10;

    Engine::Ref<Engine::Label> txtCooldown;
    float TIMER = 0;  ///< The seconds left.

    void ResetUI();
    void SetCooldownPower();
    void AddTime(float add) { TIMER += add; }
    /// Ends the training.
    void ActionCooldown();

private:
    void OnEnable() override { ResetUI(); }
    void Update() override;

    bool isCooldownPower = false;
};
