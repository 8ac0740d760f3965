/*
 * Turns the joystick into one frame of walking: run animation, smoothed turn and movement, closing
 * the challenge popup on the way.
 */
#include "openmap/avatar/JoystickWalk.h"

#include "characters/Surroundings.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Joystick.h"
#include "openmap/walkers/Challenges.h"

using namespace Engine;

void JoystickWalk::Step(CharacterController& body, Animator& animator) {
    const Vec2 stick = Joystick::Axis(AnimParams::MOVE);
    // Both axes are flipped for the camera, so pushing up (0, 1) walks towards -z. Normalising
    // gives a slight tilt full speed.
    const Vec3 moveDir = Normalized({-stick.x, 0, -stick.y});
    const bool isWalking = moveDir != Vec3(0);
    animator.SetBool(AnimParams::RUN_STATE, isWalking);
    if (!isWalking) return;
    Object& avatar = body.Owner();
    avatar.SetYaw(SmoothDampAngle(avatar.Yaw(), Heading(moveDir), turnSmooth, turnSmoothTime, Time::Delta()));
    body.SimpleMove(moveDir * speed);
    Screens().popupInfoPk->SetActive(false);
}
