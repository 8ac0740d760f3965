#pragma once

#include "engine/scene/Component.h"

// TODO(fights): the tap button's words and gauges for each mode.
class ButtonTapTap : public Engine::Component {
public:
    void SetText() {}
};
