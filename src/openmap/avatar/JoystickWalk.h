#pragma once

namespace Engine {
class Animator;
class CharacterController;
}  // namespace Engine

/// How the avatars of the park and the plaza follow the joystick, seen from a camera that looks along -z.
struct JoystickWalk {
    float speed = 6;
    float turnSmoothTime = 0.1f;
    float turnSmooth = 0;

    /// One frame of it.
    void Step(Engine::CharacterController& body, Engine::Animator& animator);
};
