#pragma once

#include "engine/scene/Component.h"

// TODO(champions): the champions' HUD.
class UiPowerPunch : public Engine::Component {
public:
    float valueDistance = 0;
};
