/*
 * Turns one finger's drag into a speed in screens a second, worked out afresh every frame and read
 * through a static call. The finger is claimed when it moves on the right half, then followed
 * anywhere until it lifts.
 */
#include "openmap/avatar/RotationJoystick.h"

#include "engine/base/Run.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"

#include <algorithm>

using namespace Engine;

namespace {

constexpr float StartUpLockSeconds = 8;
constexpr float SlowestDrag = 0.1f;

struct Lock {
    bool isLockRotate = false;
};

}  // namespace

Vec2 RotationJoystick::Delta() {
    const auto newest = Roster<RotationJoystick>::Newest();
    return newest ? newest->delta : Vec2(0);
}

void RotationJoystick::LockRotate(bool isLockRotate) { PerRun<Lock>().isLockRotate = isLockRotate; }

void RotationJoystick::Awake() {
    // The routine does nothing when it ends: Update only asks whether it is still running, and
    // reads no drag until then.
    IELockRotate = After(StartUpLockSeconds, [] {});
}

void RotationJoystick::OnEnable() {
    fingerId.reset();
    Roster<RotationJoystick>::Join(this);
}

void RotationJoystick::OnDisable() {
    IELockRotate.Stop();
    Roster<RotationJoystick>::Leave(this);
}

void RotationJoystick::Update() {
    delta = Vec2(0);
    if (PerRun<Lock>().isLockRotate || IELockRotate.IsRunning()) return;
    const auto& touches = Input::Touches();
    const auto touch = std::ranges::find_if(touches, [this](const Touch& one) {
        return fingerId ? one.finger == fingerId
                        : one.phase == TouchPhase::Moved && one.position.x > Screen::Size().x / 2;
    });
    if (touch == touches.end()) return;
    if (!fingerId) {
        fingerId = touch->finger;
    } else if (touch->phase == TouchPhase::Ended) {
        fingerId.reset();
    } else if (touch->phase == TouchPhase::Moved) {
        // On a screen 1920 wide, 192 pixels in 0.1 seconds is a speed of 1; below 0.1 the delta
        // stays zero.
        const Vec2 speed = touch->delta / Time::UnscaledDelta() / Screen::Size();
        if (glm::length(speed) >= SlowestDrag) delta = speed;
    }
}
