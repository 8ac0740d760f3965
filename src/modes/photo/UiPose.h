#pragma once

#include "core/ui/UICanvas.h"

// TODO(photo): the studio screen.
class UiPose : public UICanvas {};
