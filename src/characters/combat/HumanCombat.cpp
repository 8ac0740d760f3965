/*
 * Holds what slapping and boxing share: scaling a blow by the buffs, showing it on the health bars
 * and ending the fight. DamageTaken and ReportBlow run on the attacker, FinishKick on the loser.
 * FinishKick starts TimeSlow, which slows the clock for a moment, clears both fighters' states and
 * hands the result to LevelManager.
 */
#include "characters/BuffController.h"
#include "characters/Surroundings.h"
#include "characters/camera/CinemachineCameraController.h"
#include "characters/model/PrefabsController.h"
#include "characters/model/RagdollScripts.h"
#include "core/flow/LevelManager.h"
#include "engine/render/ParticleSystem.h"
#include "modes/match/UiBooster.h"
#include "modes/match/UiPvp.h"
#include "modes/slap/DataLevelSetup.h"
#include "modes/slap/PowerATK.h"

using namespace Engine;

namespace {

constexpr float FinishTimeScale = 0.2f;
constexpr float FinishSeconds = 0.4f;

}  // namespace

bool HumanState::IsSparring() const { return brawnex->TypeMode == TypeMode::Lobby; }

int HumanState::DamageTaken(int blow) const {
    // The attacker's doubling comes before the opponent's shield: with both, 15 becomes 30 and
    // then 15 again, while a shield alone turns 15 into 7.
    if (BuffController->IsX2Dame) blow *= 2;
    return humanOpponent->BuffController->IsShieldSlap ? blow / 2 : blow;
}

void HumanState::ReportBlow(int damage) const {
    // Call this after ChangeHP, because the bar shows the health that is left.
    const HumanState& target = *humanOpponent;
    const float share = float(target._hp) / float(target._hpMax);
    if (isCharacter)
        Screens().UiPvp->SetHeartOpponent(share, -damage, target._hp, false);
    else
        Screens().UiPvp->SetHeartYou(share, -damage, target._hp, false);
}

void HumanState::FinishKick() {
    if (IsSparring()) return;
    ragdollScripts->OnRagdoll();
    brawnex->IsInGame = false;
    if (isCharacter) {
        prefabsController->fxGoku->Stop();
        PlaySound(OtherSound::SlapMega);
        PlaySound(GameSound::Die);
    } else {
        PlaySound(GameSound::Happy);
        PlaySound(OtherSound::Awe);
    }
    RestartRoutine(IETimeSlow, TimeSlow(false));
}

// Runs on the winner of a deciding combo, and otherwise on the loser.
Routine HumanState::TimeSlow(bool isCombo) {
    Time::SetScale(FinishTimeScale);
    co_await Wait(FinishSeconds);
    // Whoever is going home has already put the clock right, and wants no result.
    if (Manager().IsLevelLoading) co_return;
    Time::SetScale(1);
    fsmGameAction.ChangeState(GameActionId::None);
    humanOpponent->fsmGameAction.ChangeState(GameActionId::None);

    // After a combo the routine runs on the winner, otherwise on the loser. So the player has won
    // when the two flags agree: he ran it after his combo, or the opponent ran it after a
    // knockout.
    const bool playerWon = isCharacter == isCombo;
    if (brawnex->TypeMode == TypeMode::Boxing) {
        if (!isCharacter) brawnex->camDollyTrack->ChangeCameraBattle(false, 0);
        Screens().UiBooster->Show(false);
    } else if (playerWon) {
        Manager().dataLevelSetup->Win();
        Manager().PowerATK->Show(false);
    }
    LevelManager::Instance()->SetEndGame(playerWon ? LevelResult::Win : LevelResult::Lose);
}
