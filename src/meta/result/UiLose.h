#pragma once

#include "core/ui/UICanvas.h"

// TODO(balloons): the lose screen with its revive.
class UiLose : public UICanvas {};
