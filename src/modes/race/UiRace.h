#pragma once

#include "core/ui/UICanvas.h"

// TODO(race): the race HUD.
class UiRace : public UICanvas {};
