#pragma once

#include "core/ui/UICanvas.h"

// TODO(champions): the speed bar.
class UiBarSpeed : public UICanvas {
public:
    float GetPower() const { return 1; }
};
