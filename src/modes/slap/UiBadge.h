#pragma once

#include "core/ui/UICanvas.h"

// TODO(slap): the badge of a new league.
class UiBadge : public UICanvas {};
