#pragma once

#include "core/ui/UICanvas.h"

// TODO(maps): the list of growth stages.
class UIProgressCharacter : public UICanvas {};
