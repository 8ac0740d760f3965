#pragma once

#include "engine/scene/Component.h"

#include <optional>

/// Reads a drag that begins on the right half of the screen, for a camera to turn by.
class RotationJoystick final : public Engine::Component {
public:
    /// In screens a second; zero without a drag, and while there is no live one of these.
    static Engine::Vec2 Delta();
    static float delta_x() { return Delta().x; }
    /// For as long as a screen is open over it.
    static void LockRotate(bool isLockRotate);

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    Engine::Vec2 delta{0};
    std::optional<int> fingerId;
    Engine::RoutineHandle IELockRotate;
};
