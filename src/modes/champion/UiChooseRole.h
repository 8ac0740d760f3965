#pragma once

#include "core/ui/UICanvas.h"

// TODO(champions): the offer of a special role.
class UiChooseRole : public UICanvas {};
