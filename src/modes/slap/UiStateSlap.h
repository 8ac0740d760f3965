#pragma once

#include "core/ui/UICanvas.h"

// TODO(slap): the league ladder.
class UiStateSlap : public UICanvas {};
