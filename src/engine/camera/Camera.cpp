/*
 * Picks the main camera from the roster and converts between world and screen. The projection and
 * both point conversions share HalfView, so what is drawn and what is picked agree.
 */
#include "engine/camera/Camera.h"

#include "engine/base/Run.h"
#include "engine/render/Screen.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/gtc/quaternion.hpp>

namespace Engine {

Ref<Camera> Camera::Main() {
    Ref<Camera> main;
    for (Ref<Camera> camera : Roster<Camera>::All())
        if (!main || camera->depth >= main->depth) main = camera;
    return main;
}

Vec2 Camera::HalfView(float fieldOfView) {
    // At 90 degrees the tangent is 1, so a screen twice the reference height sees 2 units up at
    // distance 1.
    return Screen::Size() * (std::tan(fieldOfView * Deg2Rad / 2) / Screen::ReferenceSize.y);
}

Mat4 Camera::View(Vec3 position, Quat rotation) {
    // The conjugate undoes a rotation only if the quaternion has unit length.
    const Quat back = glm::conjugate(rotation);
    return Compose(back * -position, back, Vec3(1));
}

Mat4 Camera::View() const { return View(Position(), Owner().Rotation()); }

Mat4 Camera::Projection() const {
    const Vec2 half = HalfView(fieldOfView);
    return glm::perspectiveLH_NO(2 * std::atan(half.y), half.x / half.y, nearPlane, farPlane);
}

Vec3 Camera::WorldToScreen(Vec3 point) const {
    return WorldToScreen(point, Position(), Owner().Rotation(), fieldOfView);
}

Vec3 Camera::WorldToScreen(Vec3 point, Vec3 position, Quat rotation, float fieldOfView) {
    const Vec3 seen = TransformPoint(View(position, rotation), point);
    // The tiny divisor stands in for 0 when the point lies in the camera's own plane.
    const Vec2 centered = Vec2(seen) / (HalfView(fieldOfView) * (seen.z != 0 ? seen.z : 1e-6f));
    return {(centered + 1.0f) * 0.5f * Screen::Size(), seen.z};
}

Vec3 Camera::ScreenToWorld(Vec3 point) const {
    const Vec2 centered = Vec2(point) / Screen::Size() * 2.0f - 1.0f;
    // The z of the point is depth along the view axis, not distance from the camera, which makes
    // this the inverse of WorldToScreen.
    return Position() + Owner().Rotation() * (Vec3(centered * HalfView(fieldOfView), 1) * point.z);
}

Ray Camera::ScreenRay(Vec2 point) const { return {Position(), Normalized(ScreenToWorld({point, 1}) - Position())}; }

void Camera::OnEnable() { Roster<Camera>::Join(this); }
void Camera::OnDisable() { Roster<Camera>::Leave(this); }

}  // namespace Engine
