/*
 * Puts the main camera at this object's pose a frame after the start, then pans it within a
 * rectangle that Start computes; a second component turns its object to the same facing.
 */
#include "modes/city/CityBuilderCamera.h"

#include "modes/city/CityBuilderManager.h"

using namespace Engine;

void CityBuilderCamera::Start() {
    constexpr float ExtraReach = 5;
    cam = Camera::Main() ? Camera::Main() : Owner().Add<Camera>();
    StartRoutine(TakePose());
    const Vec2 middle{defaultPos->Position().x, defaultPos->Position().z};
    // An area 40 wide with an inset of 5 reaches 40 * 0.5 - 5 = 15 to each side of the middle.
    const Vec2 half = areaSize * 0.5f - limitOffset;
    lowLimit = middle - half;
    highLimit = middle + half + Vec2(0, ExtraReach);
}

Routine CityBuilderCamera::TakePose() {
    co_await NextFrame();
    cam->SetPosition(Position());
    cam->Owner().SetRotation(Owner().Rotation());
    cam->fieldOfView = fieldOfView;
}

void CityBuilderCamera::Move(Vec3 dir) {
    if (busy) return;
    const Vec3 wanted = cam->Position() + dir * speedModifier;
    // The second component holds the world's z, so the height is not clamped.
    const Vec2 allowed = glm::clamp(Vec2(wanted.x, wanted.z), lowLimit, highLimit);
    cam->SetPosition({allowed.x, wanted.y, allowed.y});
}

Routine CityBuilderFaceCam::Face() {
    co_await WaitFrames(2);
    Owner().SetRotation(LookRotation(CityBuilderManager::Instance()->cityBuilderCamera->Owner().Forward()));
}
