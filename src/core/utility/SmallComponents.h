#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Label;
}

/// Gets rid of its object a while after each activation.
class AutoDestructor final : public Engine::Component {
public:
    enum class TypeDestroy { Disable, PutToPool, Destroy };

    float timeDestroy = 1.5f;
    TypeDestroy typeDestroy = TypeDestroy::Disable;

    void AutoDestroy();

private:
    void OnEnable() override;
    void OnDisable() override { timer.Stop(); }

    Engine::RoutineHandle timer;
};

/// Returns its object to the pool when the particles on it have died.
class AutoDestructorFX final : public Engine::Component {
    void Awake() override;
};

/// Slides the texture of the mesh on its object.
class AutoScrollUV final : public Engine::Component {
public:
    std::string propertyName = "_MainTex";
    Engine::Vec2 scrollSpeed{0};

private:
    void Update() override;
};

/// Puts its object back in a recorded pose at each activation.
class PresetPositioner final : public Engine::Component {
public:
    Engine::Vec3 presetPosition{0};
    Engine::Quat presetRotation = Engine::NoRotation;
    Engine::Vec3 presetScale{1};
    bool canSet = false;
    bool isLocally = true;

    /// Takes the present pose as the preset.
    void Record();

private:
    void OnEnable() override;
};

class Spinner final : public Engine::Component {
public:
    Engine::Vec3 rotationSpeed{0, 120, 0};  ///< Degrees a second.

private:
    void OnEnable() override { lastEulerAngles = Engine::EulerAngles(Owner().Rotation()); }
    void Update() override;

    Engine::Vec3 lastEulerAngles{0};
};

/// Shows the frame rate.
class FpsCounter final : public Engine::Component {
public:
    Engine::Ref<Engine::Label> fpsCounter;
    float m_refreshTime = 0.5f;

private:
    void Update() override;

    int m_frameCounter = 0;
    float m_timeCounter = 0;
    float m_lastFramerate = 0;
};
