#pragma once

#include "engine/scene/Component.h"

// TODO(champions): the run-up and the flight.
class CharacterFlyingKick : public Engine::Component {
public:
    void FlyingKick(Engine::Vec3 /*landing*/) {}
};
