#pragma once

#include "engine/scene/Component.h"

class HumanState;

/// The buffs of the human on the same object. None is saved, and a timed one that is taken again starts afresh.
class BuffController final : public Engine::Component {
public:
    static constexpr float GymBuffSeconds = 30;

    bool IsX2COIN = false;
    bool IsX2SPEED = false;
    bool IsX2Exp = false;
    bool IsAutoTap = false;
    bool IsX2Dame = false;
    bool IsShieldSlap = false;  ///< Halves the damage taken.
    bool ISX2SpeedRun = false;

    void StartBuffX2Coin(bool isOn);
    void StartBuffX2Exp(bool isOn);
    void StartBuffX2Speed(bool isOn, float seconds);
    void StartBuffAutoTap(bool isOn, float seconds);
    /// Stops the timer alone, so that the champion's final blow is still doubled.
    void StopX2Speed() { IE_X2_SPEED.Stop(); }
    void StopAutoClick();

    void StartBuffX2DameSlap(bool isOn);
    void StartBuffShieldSlap(bool isOn);
    void StartBuffHealtSlap();
    void StartBuffComboBoxxing();
    void StartBuffPowerBoxing(bool isOn);
    void StartBuffPowerPush();
    void StartBuffX2SpeedRun();
    void StartBuffAddTime();

private:
    void Update() override;
    void StartTimed(bool BuffController::*flag, Engine::RoutineHandle& timer, bool isOn, float seconds);
    HumanState& Bearer() const;

    Engine::RoutineHandle IE_X2_COIN, IE_X2_SPEED, IE_X2_Exp, IE_AUTO_TAP;
    float timeAutoTap = 0;
    Engine::ObjectRef objSlap;  ///< The frying pan that shields him.
};
