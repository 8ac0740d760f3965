#pragma once

#include "core/ui/UICanvas.h"

// TODO(champions): the entry screen and its cooldowns.
class UiMatchHighScore : public UICanvas {
public:
    void CoolDownKick() {}
    void CoolDownPunching() {}
};
