#pragma once

#include "engine/scene/Component.h"

// TODO(balloons): the race HUD.
class UiRacing : public Engine::Component {
public:
    void Init() {}
};
