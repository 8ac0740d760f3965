#pragma once

#include "core/data/Types.h"
#include "core/ui/UICanvas.h"

struct ItemGacha;

// TODO(gacha): the strip that reveals a pull.
class UiGachapon : public UICanvas {
public:
    void Init() {}
    void SetUpReward(TypeEquipment /*typeEquipment*/, bool /*isVideo*/, const ItemGacha& /*item*/) {}
};
