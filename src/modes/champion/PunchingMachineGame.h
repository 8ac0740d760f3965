#pragma once

#include "engine/scene/Component.h"

// TODO(champions): the score machine.
class PunchingMachineGame : public Engine::Component {
public:
    int SCORE() const { return 0; }
    void Punch() {}
    void SetScore(int /*score*/, float /*seconds*/) {}
};
