#pragma once

#include "engine/scene/Component.h"

// TODO(champions): the score machine.
class PunchingMachineGame : public Engine::Component {
public:
    void Punch() {}
    void SetScore(int /*score*/, float /*seconds*/) {}
};
