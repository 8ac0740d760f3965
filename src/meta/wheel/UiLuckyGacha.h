#pragma once

#include "core/ui/UICanvas.h"

// TODO(wheel): the roulette.
class UiLuckyGacha : public UICanvas {};
