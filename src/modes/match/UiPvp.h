#pragma once

#include "core/ui/UICanvas.h"
#include "engine/tween/Tween.h"

class HumanState;

/// The two health bars of a fight. It closes by itself when the opponent's count has run down to 0.
class UiPvp final : public UICanvas {
public:
    struct Side {
        Engine::Ref<Engine::Image> barHeart, icon;
        Engine::Ref<Engine::Label> txtName, txtHeart;
        Engine::Ref<Engine::Label> txtAtk;  ///< The damage that pops up.

        float heartFil = 1;  ///< Where the bar is heading.
        float heart = 0;     ///< The hit points shown.
        float timeShowAtk = 0;
        Engine::Tween tween;
    };

    Side you, opponent;
    float speedBar = 1;

    void SetUiPvp(const std::string& nameYou, const std::string& nameOpponent, int hpYou, int hpOpponent,
                  const Engine::Sprite& iconYou, const Engine::Sprite& iconOpponent);
    /// A lent body, with twice the hit points.
    void SetUITrySkin(const Engine::Sprite& iconYou);
    /// `heart` is the share of his hit points that is left, `atk` their signed change, and `heartTarget` their number.
    void SetHeartYou(float heart, int atk, int heartTarget, bool isHealth) {
        SetHeart(&UiPvp::you, heart, atk, heartTarget, isHealth);
    }
    void SetHeartOpponent(float heart, int atk, int heartTarget, bool isHealth) {
        SetHeart(&UiPvp::opponent, heart, atk, heartTarget, isHealth);
    }

    /// Above a thousand, in groups: "1.234.567".
    static std::string HeartText(float heart);

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void SetHeart(Side UiPvp::*which, float heart, int atk, int heartTarget, bool isHealth);

    bool isFinish = false;
};

/// The name over a fighter's head.
class UiLookAtCameraBattle final : public Engine::Component {
public:
    Engine::Ref<Engine::Label> txtName;
    Engine::Ref<HumanState> human;
    bool isPlayer = false;

private:
    void Start() override;
    void LateUpdate() override;
};
