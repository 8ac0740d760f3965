#pragma once

#include "engine/scene/Component.h"

// TODO(champions): the bag's swing.
class PunchingBag : public Engine::Component {
public:
    void SetPunch(int /*side*/) {}
};
