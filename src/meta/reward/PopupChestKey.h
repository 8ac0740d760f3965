#pragma once

#include "core/data/RewardData.h"
#include "core/ui/UICanvas.h"

// TODO(rewards): the chests that keys open.
class PopupChestKey : public UICanvas {
public:
    void Init(const RewardEndGame& /*reward*/) {}
};
