#pragma once

#include "core/data/RewardData.h"
#include "core/ui/UICanvas.h"

// TODO(rewards): the prize popup.
class PopupRewardEndGame : public UICanvas {
public:
    void Init(const RewardEndGame& /*reward*/, TypeDialogReward /*type*/) {}
};
