#pragma once

#include "core/ui/UICanvas.h"

// TODO(wheel): the lucky wheel.
class LuckyWheel : public UICanvas {};
