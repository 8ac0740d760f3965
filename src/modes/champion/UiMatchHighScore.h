#pragma once

#include "core/data/Types.h"
#include "core/ui/UICanvas.h"

// TODO(champions): the entry screen and its cooldowns.
class UiMatchHighScore : public UICanvas {
public:
    void SetMatch(TypeMode /*mode*/) {}
    void SetCooldown(TypeMode /*mode*/) {}
    void CoolDownKick() {}
    void CoolDownPunching() {}
};
