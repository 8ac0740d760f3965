#pragma once

#include "core/ui/UICanvas.h"

// TODO(balloons): the money win screen.
class UiWin : public UICanvas {
public:
    void Init(int /*gold*/) {}
};
