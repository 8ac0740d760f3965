#pragma once

#include "core/ui/UICanvas.h"

// TODO(fights): the fight timer.
class UiCooldownBattle : public UICanvas {
public:
    void AddTime(float /*seconds*/) {}
};
