#pragma once

#include "core/data/Types.h"
#include "core/ui/UICanvas.h"

namespace Engine {
class Image;
}

/// What a champion host opens: the mode's best score and its Fight button, or the replay cooldown and its skip.
/// It lives as long as the app, so that the cooldowns run on between the scenes.
class UiMatchHighScore : public UICanvas {
public:
    static constexpr float CooldownSeconds = 30;

    Engine::Ref<Engine::Image> imgBanner;
    std::vector<Engine::Sprite> iconBanners;  ///< The punching champion's, then the kick champion's.
    Engine::Ref<Engine::Image> imgIcon;
    std::vector<Engine::Sprite> icons;
    Engine::Ref<Engine::Button> btnFight;
    Engine::Ref<Engine::Button> btnBack;
    Engine::Ref<Engine::Button> btnCooldown;
    Engine::Ref<Engine::Label> txtHighScore;
    Engine::Ref<Engine::Label> txtCooldown;
    ::TypeMode TypeMode = ::TypeMode::Lobby;
    float timeCooldownPunching = 0;
    float timeCooldownKick = 0;
    bool isCooldownPunching = false;
    bool isCooldownKick = false;

    void SetMatch(::TypeMode typeMode);
    static std::string GetDistanceScore(double distance);
    void SetCooldown(::TypeMode mode);
    void OnBtnFight();
    void OnBtnBack();
    void OnBtnCooldown();
    void CoolDownPunching() { CoolDown(::TypeMode::Punching_Champion, timeCooldownPunching, isCooldownPunching); }
    void CoolDownKick() { CoolDown(::TypeMode::Kick_Champion, timeCooldownKick, isCooldownKick); }
    static std::string GetTimeCooldown(float time);

private:
    void Start() override;
    void OnEnable() override;
    void ShowFight(bool isFight) const;
    void CoolDown(::TypeMode mode, float& timeLeft, bool& isRunning);
};
