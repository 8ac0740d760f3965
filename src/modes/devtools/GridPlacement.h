#pragma once

#include "engine/camera/Camera.h"
#include "engine/physics/Physics.h"

// A prototype of placing things on a grid. No scene uses it.

/// Finds the point of the map under the finger.
class InputManager final : public Engine::Component {
public:
    Engine::Ref<Engine::Camera> sceneCamera;
    Engine::LayerMask placementLayermask = Engine::AllLayers;

    /// The last point found, when there is nothing under the finger.
    Engine::Vec3 GetSelectedMapPosition();

private:
    Engine::Vec3 lastPosition{0};
};

/// Keeps one indicator under the finger, and another on the corner of the cell there.
class PlacementSystem final : public Engine::Component {
public:
    Engine::ObjectRef mouseIndicator, cellIndicator;
    Engine::Ref<InputManager> inputManager;
    Engine::ObjectRef grid;  ///< The cells are the unit cubes of its space.

private:
    void Update() override;
};
