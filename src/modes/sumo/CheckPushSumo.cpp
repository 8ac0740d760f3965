/*
 * Decides a sumo bout when a wrestler's tagged collider enters the trigger, and settles both
 * wrestlers, the sound and the booster screen in one go.
 */
#include "modes/sumo/CheckPushSumo.h"

#include "characters/Surroundings.h"
#include "engine/animation/Animator.h"
#include "modes/match/UiBooster.h"

using namespace Engine;

// Only a wrestler's own sensor counts, never a prop or a limb of his body.
void CheckPushSumo::OnTriggerEnter(Collider& other) {
    const auto fallen = other.HasTag("Human") ? other.Owner().GetInParents<HumanState>() : nullptr;
    if (!fallen || !IsActive()) return;

    BrawnexManager::Current()->IsInGame = false;
    // Makes the IsActive test above fail from now on, so a second body touching the ground cannot
    // reverse the result.
    Owner().SetActive(false);
    fallen->PushRagdoll();
    Animator& winner = *fallen->humanOpponent->animator;
    winner.speed = 1;
    winner.SetFloat(HumanState::WIN_TYPE, float(Random::Range(0, fallen->humanOpponent->CountWin)));
    winner.SetBool(HumanState::WIN_STATE, true);
    SoundManager::Instance()->StopSound(GameSound::GruntLoop);
    PlaySound(OtherSound::PushFall);
    Screens().UiBooster->Show(false);
}
