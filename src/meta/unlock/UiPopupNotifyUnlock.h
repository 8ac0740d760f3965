#pragma once

#include "core/data/Types.h"
#include "core/ui/UICanvas.h"

// TODO(maps): announcing a new mode.
class UiPopupNotifyUnlock : public UICanvas {
public:
    void SetNotifyMode(TypeMode /*typeMode*/) {}
};
