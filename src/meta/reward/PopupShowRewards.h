#pragma once

#include "core/ui/UICanvas.h"
#include "engine/tween/Tween.h"

/// The reward track. Each opening is one step toward its present item, which is offered when the bar is full.
class PopupShowRewards final : public UICanvas {
public:
    Engine::Ref<Engine::Image> iconRewardBg, iconReward, imgProcessReward;
    Engine::Ref<Engine::Label> txtProcessReward, txtCoinReward;

    void Show(bool isShown) override;

private:
    void SetupRewardEndGame();
    void SetPercentReward(int percentReward);

    Engine::Tween tweenCoin;
    int tmpPercent = 0;
};
