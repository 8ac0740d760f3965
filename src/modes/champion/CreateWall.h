#pragma once

#include "engine/scene/Component.h"

// TODO(champions): the run of walls.
class CreateWall : public Engine::Component {
public:
    Engine::ObjectRef start;
};
