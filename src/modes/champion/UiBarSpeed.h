#pragma once

#include "core/ui/UICanvas.h"

// TODO(champions): the speed bar.
class UiBarSpeed : public UICanvas {};
