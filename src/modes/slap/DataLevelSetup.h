#pragma once

#include "engine/scene/Component.h"

// TODO(slap): loading and advancing the ladder.
class DataLevelSetup : public Engine::Component {
public:
    void Init() {}
    void Win() {}
};
