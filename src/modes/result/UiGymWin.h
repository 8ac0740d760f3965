#pragma once

#include "core/ui/UICanvas.h"

// TODO(fights): the win screen.
class UiGymWin : public UICanvas {
public:
    int coinClaim = 0;  ///< The gems that it has yet to pay.
};
