/*
 * Switches a body between animation and physics, with SetLimp changing animator, colliders and
 * rigid bodies together.
 */
#include "characters/model/RagdollScripts.h"

#include "engine/animation/Animator.h"
#include "engine/base/Log.h"
#include "engine/physics/RigidBody.h"

using namespace Engine;

void RagdollScripts::OnRagdoll() {
    Log::Error("OnRagdoll");
    SetLimp(true);
}

void RagdollScripts::OffRagdoll() { SetLimp(false); }

void RagdollScripts::FindRagdoll() {
    colliders = Owner().GetAllInChildren<Collider>();
    rigidbodies = Owner().GetAllInChildren<RigidBody>();
    characterJoints = Owner().GetAllInChildren<Joint>();
    // Must follow the searches, because SetLimp walks these lists.
    OffRagdoll();
}

void RagdollScripts::SetLimp(bool limp) {
    if (animator) animator->SetEnabled(!limp);
    // While animated, the parts are triggers and push nothing; limp, they collide.
    for (auto collider : colliders) collider->isTrigger = !limp;
    for (auto body : rigidbodies) body->isKinematic = !limp;
}
