#pragma once

#include "core/ui/UICanvas.h"

// TODO(fights): the search for an opponent.
class UiSearchOpponent : public UICanvas {};
