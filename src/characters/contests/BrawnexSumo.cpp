/*
 * Brings the two sumo wrestlers into the ring, fades their animation layers and measures how the
 * bout stands. StartSumo has to run before UpdateSumoBalance, which divides by the distance taken
 * there.
 */
#include "characters/AiState.h"
#include "characters/BrawnexManager.h"
#include "characters/CharacterState.h"
#include "engine/animation/Animator.h"
#include "engine/tween/Tween.h"

using namespace Engine;

namespace {

constexpr int PushLayer = 1;
constexpr int StanceLayer = 2;
constexpr float StepSeconds = 0.5f;

void FadeInLayer(Ref<HumanState> wrestler, int layer) {
    Tweens::Float(wrestler, 0, 1, StepSeconds,
                  [wrestler, layer](float weight) { wrestler->animator->SetLayerWeight(layer, weight); });
}

void WalkIntoRing(Ref<HumanState> wrestler, ObjectRef from, ObjectRef to) {
    wrestler->SetPosition(from->Position());
    wrestler->animator->SetBool(HumanState::RUN_STATE, true);
    Tweens::Move(wrestler, to->Position(), StepSeconds).OnComplete(wrestler, [wrestler] {
        wrestler->animator->SetBool(HumanState::RUN_STATE, false);
        FadeInLayer(wrestler, StanceLayer);
        // Set on arrival, so a wrestler is not yet in the sumo action while he runs in.
        wrestler->gameActionId = GameActionId::Sumo;
    });
}

}  // namespace

void BrawnexManager::StartSumo() {
    // The end marks are where the wrestlers come in, and the start marks are where they meet.
    WalkIntoRing(characterState, posEndSumoCharacter, posStartSumoCharacter);
    WalkIntoRing(aiStates.at(0), posEndSumoAi, posStartSumoAi);
    distancePushSumo = glm::distance(posEndSumoAi->Position(), posEndSumoCharacter->Position());
}

void BrawnexManager::ChangeLayerPush() {
    for (auto wrestler : std::array<Ref<HumanState>, 2>{characterState, aiStates.at(0)}) {
        // The stance drops out at once, while the push grows from 0 to full weight over half a
        // second.
        wrestler->animator->SetLayerWeight(StanceLayer, 0);
        FadeInLayer(wrestler, PushLayer);
    }
}

void BrawnexManager::UpdateSumoBalance() {
    // The sign tells the side and only x counts: with end marks 8 apart, a player's mark 4 from
    // the centre gives 0.5.
    distanceCharacterSumo = (posEndSumoCharacter->Position().x - posCenter->Position().x) / distancePushSumo;
}
