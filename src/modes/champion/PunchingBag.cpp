/*
 * Moves the training bag: a small push for each hit, and a three-second flight as a ragdoll when
 * it is knocked off.
 */
#include "modes/champion/PunchingBag.h"

#include "characters/model/PrefabsController.h"
#include "characters/model/RagdollScripts.h"
#include "engine/physics/RigidBody.h"
#include "engine/tween/Tween.h"

using namespace Engine;

namespace {

constexpr float StraightBack = 0.15f, SideBack = 0.1f, Side = 0.1f;
constexpr float FlightSeconds = 3;

}  // namespace

void PunchingBag::SetPunch(int id) {
    if (id == 0)
        punchDiration = {0, punchDiration.y, -StraightBack};
    else
        punchDiration = {id == 1 ? -Side : Side, punchDiration.y, -SideBack};
    // Pushes add up from where the bag now hangs: two with id 1 move it by -0.2 in x and in z.
    bag->SetLocalPosition(bag->LocalPosition() + punchDiration);
}

void PunchingBag::Dien() {
    Time::SetScale(1);
    if (auto ragdoll = obj->GetInChildren<RagdollScripts>()) ragdoll->OnRagdoll();
    Tweens::Move(rb, target->Position(), FlightSeconds);
}
