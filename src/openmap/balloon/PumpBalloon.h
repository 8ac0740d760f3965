#pragma once

#include "engine/scene/Component.h"

// TODO(balloons): a human's pump and balloon.
class PumpBalloon : public Engine::Component {
public:
    void SetPump() {}
    void ScalePump() {}
    void UpdatePump() {}
};
