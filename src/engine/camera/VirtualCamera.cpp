/*
 * Moves the virtual cameras and then the real one. AdvanceAll has to run Track on the shots first,
 * because each brain reads the poses that Track leaves. When the best shot changes, the brain
 * stores the camera's present pose and blends from there towards the new shot, which may itself
 * keep moving.
 */
#include "engine/camera/VirtualCamera.h"

#include "engine/base/Run.h"
#include "engine/tween/Ease.h"

#include <cmath>

namespace Engine {

namespace {

/// After this many time constants, an approach has all but arrived.
constexpr float CatchUpTimeConstants = 3;

}  // namespace

void VirtualCamera::OnEnable() {
    Roster<VirtualCamera>::Join(this);
    // A shot that is enabled again starts at its target instead of gliding over from its old
    // place.
    Snap();
}

void VirtualCamera::OnDisable() { Roster<VirtualCamera>::Leave(this); }

void VirtualCamera::Track(float seconds) {
    // The exponential makes the result independent of how the time is divided into steps. With a
    // damping of 1, a step of 1/60 s covers 1 - exp(-0.05), about 4.9% of the gap; an unsettled
    // camera covers all of it.
    const float approach = settled && damping > 0 ? 1 - std::exp(-CatchUpTimeConstants * seconds / damping) : 1;
    settled = true;

    if (follow || !dolly.IsEmpty()) {
        Vec3 wanted = Position();
        if (follow)
            wanted = follow->Position() + (turnsWithTarget ? Euler(0, follow->Yaw(), 0) * followOffset : followOffset);
        // On a path, the follow position serves only to find the nearest point for `autoDolly`;
        // otherwise it is replaced.
        if (!dolly.IsEmpty()) {
            const float asked = pathInMetres ? pathPosition : dolly.DistanceOfWaypoint(pathPosition);
            wanted = dolly.At(autoDolly ? dolly.DistanceNearest(wanted) : asked);
        }
        SetPosition(Lerp(Position(), wanted, approach));
    }
    // Comes after the damping, so the adjustment applies in full, and the next step's approach
    // starts from the adjusted position.
    if (auto* extension = Owner().Peek<ICameraExtension>()) SetPosition(extension->AdjustPosition(Position()));
    // The aim lags exactly as the position does, so that a follow camera never swings.
    if (lookAt) {
        aim = Lerp(aim, lookAt->Position() + lookOffset, approach);
        Owner().LookAt(aim);
    }
}

Quat VirtualCamera::Shake() const {
    const float t = Time::Now() * noiseFrequency;
    // The weights add up to 1, so each wave stays within -1 to 1 and the amplitude bounds the
    // angle.
    const auto wave = [t](float a, float b) { return 0.65f * std::sin(t * a) + 0.35f * std::sin(t * b + a); };
    return Euler(Vec3(wave(23, 51), wave(19, 43), wave(13, 37) / 2) * noiseAmplitude);
}

void CameraBrain::OnEnable() { Roster<CameraBrain>::Join(this); }
void CameraBrain::OnDisable() { Roster<CameraBrain>::Leave(this); }

void CameraBrain::AdvanceAll() {
    for (Ref<VirtualCamera> shot : Roster<VirtualCamera>::All()) shot->Track(Time::Delta());
    for (Ref<CameraBrain> brain : Roster<CameraBrain>::All()) Guard("the camera", [&] { brain->Advance(); });
}

void CameraBrain::Advance() {
    Ref<VirtualCamera> best;
    // On equal priority the later one in the roster wins.
    for (Ref<VirtualCamera> shot : Roster<VirtualCamera>::All())
        if (!best || shot->priority >= best->priority) best = shot;
    if (!best) return;

    Camera& camera = *Get<Camera>();
    if (best != active) {
        // Taken from the camera, not from the last shot, so a blend that is interrupted halfway
        // goes on without a jump.
        blendFrom = {Position(), Owner().Rotation(), camera.fieldOfView};
        runningStyle = blendStyle;
        // A progress of 1 means no blend. `active` is false both before the first shot and after
        // its target was destroyed, so both cases cut.
        progress = active && blendStyle != BlendStyle::Cut && blendSeconds > 0 ? 0 : 1;
        active = best;
    }
    if (IsBlending()) progress += (ignoresTimeScale ? Time::UnscaledDelta() : Time::Delta()) / blendSeconds;

    const float t = Evaluate(runningStyle == BlendStyle::Linear ? Ease::Linear : Ease::InOutSine, progress);
    // Blending the angles, not the rotations, keeps the horizon level on the way.
    const Vec3 from = EulerAngles(blendFrom.rotation);
    const Quat goal = active->Owner().Rotation();
    const Vec3 to = EulerAngles(goal);
    const Vec3 turn{DeltaAngle(from.x, to.x), DeltaAngle(from.y, to.y), DeltaAngle(from.z, to.z)};
    SetPosition(IsBlending() ? Lerp(blendFrom.position, active->Position(), t) : active->Position());
    // Multiplied on the right, the shake turns about the camera's own axes. It is not written back
    // to the shot, so it cannot build up.
    Owner().SetRotation((IsBlending() ? Euler(from + turn * t) : goal) * active->Shake());
    camera.fieldOfView = Lerp(blendFrom.fieldOfView, active->fieldOfView, t);
}

}  // namespace Engine
