#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Animator;
class Collider;
class Joint;
class RigidBody;
}  // namespace Engine

/// Switches a model between being animated and falling limp.
class RagdollScripts final : public Engine::Component {
public:
    std::vector<Engine::Ref<Engine::Collider>> colliders;
    std::vector<Engine::Ref<Engine::RigidBody>> rigidbodies;  ///< The belly first.
    std::vector<Engine::Ref<Engine::Joint>> characterJoints;
    Engine::Ref<Engine::Animator> animator;

    void OnRagdoll();
    void OffRagdoll();
    /// Fills the lists from the model's parts and leaves it animated.
    void FindRagdoll();

private:
    void SetLimp(bool limp);
};
