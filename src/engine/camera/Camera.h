#pragma once

#include "engine/scene/Component.h"

namespace Engine {

/// A point of view, looking along its object's +z. The screen shows the live camera of the greatest depth.
class Camera final : public Component {
public:
    /// Vertical, on a 16:9 screen. A narrower screen sees more above and below, and never less to the sides.
    float fieldOfView = 50;
    float nearPlane = 0.3f;
    float farPlane = 600;
    int depth = 0;

    /// Empty when no camera is live.
    static Ref<Camera> Main();

    Mat4 View() const;
    Mat4 Projection() const;
    /// x and y in screen units; z is the distance ahead of the camera, negative behind it.
    Vec3 WorldToScreen(Vec3 point) const;
    /// The same for a camera of this field of view at this pose, as a shot that is still to be taken would see it.
    static Vec3 WorldToScreen(Vec3 point, Vec3 position, Quat rotation, float fieldOfView);
    Vec3 ScreenToWorld(Vec3 point) const;
    Ray ScreenRay(Vec2 point) const;

private:
    void OnEnable() override;
    void OnDisable() override;
    /// Half the size of the view at distance 1.
    static Vec2 HalfView(float fieldOfView);
    static Mat4 View(Vec3 position, Quat rotation);
};

}  // namespace Engine
