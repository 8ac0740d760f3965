#pragma once

#include "core/ui/UICanvas.h"

// TODO(fights): the boosters offered in a match.
class UiBooster : public UICanvas {
public:
    void ShowBuffSlap(bool /*isShow*/) {}
    void ShowBuffBoxing() {}
};
