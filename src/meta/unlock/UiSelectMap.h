#pragma once

#include "core/ui/UICanvas.h"

// TODO(maps): the choice of map.
class UiSelectMap : public UICanvas {};
