#pragma once

#include "engine/camera/Camera.h"

/// Takes the main camera to its own pose, and pans it over a map.
class CityBuilderCamera final : public Engine::Component {
public:
    Engine::Ref<Engine::Camera> cam;
    float fieldOfView = 40;
    float speedModifier = 1;       ///< Metres for each unit of drag; its sign sets the direction.
    Engine::ObjectRef defaultPos;  ///< The middle of the area that the camera keeps within.
    Engine::Vec2 areaSize{0};      ///< Along x and z.
    Engine::Vec2 limitOffset{0};   ///< Insets from the area's edges.
    bool busy = false;             ///< It does not pan.

    void Move(Engine::Vec3 dir);
    void LockCamera(bool locked) { busy = locked; }

private:
    void Start() override;
    Engine::Routine TakePose();

    Engine::Vec2 lowLimit{0};
    Engine::Vec2 highLimit{0};
};

/// Turns its object, once, the way that the map's camera looks.
class CityBuilderFaceCam final : public Engine::Component {
    void Start() override { StartRoutine(Face()); }
    Engine::Routine Face();
};
