#pragma once

#include "core/ui/UICanvas.h"

class NpcGacha;

// TODO(gacha): the keeper's popup.
class UiGacha : public UICanvas {
public:
    void ShowPopupGacha(Engine::Ref<NpcGacha> /*npcGacha*/) {}
};
