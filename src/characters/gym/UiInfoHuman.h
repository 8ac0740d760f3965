#pragma once

#include "core/ui/UICanvas.h"
#include "engine/tween/Tween.h"

namespace Engine {
class Label;
}

/// The player's level, experience bar and stats, in the corner of a hub.
class UiInfoHuman final : public UICanvas {
public:
    Engine::Ref<Engine::Label> txtHeart, txtDame, txtCoinUp, txtLv, txtExp;
    Engine::Ref<Engine::Image> imgPower;
    bool IsMaxLevel = false;

    /// 12345 as "12.345".
    static std::string WithDots(int number);

    void SetInfo(int heart, int dame, int coin);
    /// Runs the bar from what it shows to `exp`.
    void SetExp(int exp, int expMax);

private:
    void ShowExp(int expMax);

    int power = 0;
    Engine::Tween tweenExp;
};
