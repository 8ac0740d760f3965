#pragma once

#include "engine/scene/Component.h"

// TODO(open map): the drag that turns the camera.
class RotationJoystick : public Engine::Component {
public:
    static float delta_x() { return 0; }
};
