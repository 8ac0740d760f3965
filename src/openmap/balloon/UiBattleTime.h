#pragma once

#include "engine/scene/Component.h"

// TODO(balloons): the timer of the pump battle.
class UiBattleTime : public Engine::Component {
public:
    void SetBattleTime(float /*time*/, bool /*isBattle*/) {}
};
