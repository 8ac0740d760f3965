#pragma once

#include "core/ui/UICanvas.h"

// TODO(fights): the offer to try a skin.
class UITrySkin : public UICanvas {
public:
    bool isTrySkin = false;

    bool isShouldShow() { return false; }
};
