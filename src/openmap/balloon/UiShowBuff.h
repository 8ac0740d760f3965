#pragma once

#include "engine/scene/Component.h"

// TODO(balloons): the buff offers.
class UiShowBuff : public Engine::Component {
public:
    void SetInitPump() {}
};
