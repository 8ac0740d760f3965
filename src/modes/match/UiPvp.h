#pragma once

#include "core/ui/UICanvas.h"

// TODO(fights): the fight HUD.
class UiPvp : public UICanvas {};
