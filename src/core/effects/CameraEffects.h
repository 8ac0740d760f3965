#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

/// Shakes the virtual camera on its object.
class CameraShake final : public Engine::Component {
public:
    /// The shake dies away evenly.
    void ShakeCamera(float intensity, float duration);

private:
    Engine::Tween decay;
};

/// Turns a camera rig about the vertical with a drag, while the level is in play.
class CameraRotate final : public Engine::Component {
public:
    float rotationSensitivity = 3;

    static float ClampAngle(float angle, float min, float max);

private:
    void Update() override;

    float x = 0;
};
