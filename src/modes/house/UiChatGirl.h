#pragma once

#include "core/ui/UICanvas.h"

// TODO(date): the choices of the date.
class UiChatGirl : public UICanvas {};
