#pragma once

#include "engine/scene/Component.h"

// TODO(lifting): a character who grows with every lift.
class Human : public Engine::Component {
public:
    void ScaleLifting() {}
};
