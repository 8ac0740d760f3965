#pragma once

#include "engine/camera/VirtualCamera.h"

/// Beside a virtual camera, pins its height.
class LockCameraY final : public Engine::Component, public Engine::ICameraExtension {
public:
    float m_YPosition = 10;

private:
    Engine::Vec3 AdjustPosition(Engine::Vec3 position) const override { return {position.x, m_YPosition, position.z}; }
};

/// Carries its object forward along z.
class CameraFollow final : public Engine::Component {
public:
    float speed = 0;

private:
    void Start() override { posNew = Position(); }
    void Update() override;

    Engine::Vec3 posNew{0};
};

/// Shakes a camera while its object is turned away from the view.
class ObjectBlur final : public Engine::Component {
public:
    Engine::Ref<Engine::VirtualCamera> virtualCamera;

private:
    void Update() override;
};
