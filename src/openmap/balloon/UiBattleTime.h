#pragma once

#include <array>
#include <string>

#include "engine/base/Color.h"
#include "engine/scene/Component.h"

namespace Engine {
class Image;
class Label;
}  // namespace Engine
class BrawnexManager;

/// The HUD of the pump battle: a clock, then a countdown, and beside them the gauge of the player's balloon. When
/// the countdown ends it records every balloon's size and sends the pumpers off to the start.
class UiBattleTime final : public Engine::Component {
public:
    static constexpr float WarningShare = 0.8f;  ///< Of the maximum pressure.

    Engine::Ref<Engine::Label> txtTime;  ///< Its parent is the clock.
    Engine::Ref<Engine::Label> txtStartRace, txtMaxSize, txtWarning;
    Engine::Ref<Engine::Image> imgPower, imgOver, imgOver2, imgExplo;
    Engine::ObjectRef obj;  ///< Swells along with imgPower.
    Engine::ObjectRef objExplosion;
    Engine::Color colorFade;
    std::array<Engine::Color, 5> colorPower;  ///< By fifths of the maximum.

    float maxSize = 1;
    float valueSize = 0;
    float timeCheck = 0;  ///< Seconds left on the clock.

    /// Unless `isPumpBattle`, it only counts the seconds down and hides.
    void SetBattleTime(float time, bool isPumpBattle);
    /// Stops the clock and starts the countdown.
    void Explosion();
    void SetFadeExplosion(float a);
    /// Shows the burst; a countdown that was running stops showing, as the match has ended.
    void SetUiExplosion(bool isActive);
    void SetColorImage(Engine::Color color);
    void SetUiBalloon(float maximum) { maxSize = maximum; }
    std::string GetTime() const;
    Engine::Color GetColorPower(float value) const;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void ShowCountdown(bool isShown);
    void PowerBalloonScale();
    void HandOver();

    Engine::Ref<BrawnexManager> brawnex;
    float timerStartRacing = 0;
    bool isBattle = false;
    bool isStartRacing = false;
    bool isTut = false;
};
