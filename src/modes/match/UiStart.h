#pragma once

#include "core/ui/UICanvas.h"

// TODO(fights): the countdown before a match.
class UiStart : public UICanvas {};
