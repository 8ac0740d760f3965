#pragma once

#include "core/ui/UICanvas.h"

// TODO(fights): the lose screen.
class UiGymLose : public UICanvas {};
