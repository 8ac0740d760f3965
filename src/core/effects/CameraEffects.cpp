/*
 * Shakes a virtual camera by fading its noise, and turns a rig by the joystick's drag.
 */
#include "core/effects/CameraEffects.h"

#include "characters/BrawnexManager.h"
#include "engine/camera/VirtualCamera.h"
#include "openmap/avatar/RotationJoystick.h"

#include <algorithm>

using namespace Engine;

void CameraShake::ShakeCamera(float intensity, float duration) {
    Ref<VirtualCamera> camera = Get<VirtualCamera>();
    camera->noiseAmplitude = intensity;
    // An earlier shake's tween would go on writing the amplitude against this one.
    decay.Kill();
    decay = Tweens::Float(camera, intensity, 0, duration, [camera](float amplitude) {
                camera->noiseAmplitude = amplitude;
            }).SetEase(Ease::Linear);
}

float CameraRotate::ClampAngle(float angle, float min, float max) {
    // One turn at most is added or taken off: 370 within -60 to 60 gives 10.
    if (angle < -360) angle += 360;
    if (angle > 360) angle -= 360;
    return std::clamp(angle, min, max);
}

void CameraRotate::Update() {
    Ref<BrawnexManager> brawnex = BrawnexManager::Current();
    if (!brawnex || !brawnex->IsInGame) return;
    // Summed from 0 and set as the whole yaw, so the turn stays when the drag stops.
    x += RotationJoystick::delta_x() * rotationSensitivity;
    Owner().SetYaw(x);
}
