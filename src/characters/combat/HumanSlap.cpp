/*
 * Runs a fight of alternating slaps. MyTurnToSlap turns the camera to a fighter, and ActionSlap
 * then opens his turn; SlapClick chooses the animation, and AttackSlap takes the health.
 * gameActionId marks whose turn it is, and isSlap allows one slap in it. A slap that leaves the
 * opponent at 0 goes on to RagdollPunch and ChangeStateEndGame, while a player who lets his time
 * run out hands over the turn in UpdateSlap. In sparring the turn opens at once and no health is
 * lost.
 */
#include "characters/BuffController.h"
#include "characters/Surroundings.h"
#include "characters/camera/CinemachineCameraController.h"
#include "characters/model/AnimAction.h"
#include "characters/model/RagdollScripts.h"
#include "core/data/GymData.h"
#include "core/flow/LevelManager.h"
#include "engine/physics/RigidBody.h"
#include "engine/ui/Button.h"
#include "meta/lobby/UiMainLobby.h"
#include "modes/match/UiBooster.h"
#include "modes/slap/PowerATK.h"

using namespace Engine;

namespace {

constexpr int FirstMegaBand = 3;
constexpr float OpponentMegaPercent = 50;
constexpr float LongTurnPause = 1.7f;
constexpr float ShortTurnPause = 1.5f;
constexpr float ResultDelay = 1;
constexpr float VictoryYaw = 45;
constexpr float VictoryTurnSeconds = 0.5f;
const Vec3 PlayerFlight{100, 100, 50};
const Vec3 OpponentFlight{-100, 130, -100};

/// Turns the camera to the fighter's side, and gives him the turn when it has got there.
void PassTurnTo(Ref<HumanState> fighter, bool isCamLeft, float pause) {
    fighter->brawnex->camDollyTrack->ChangeCameraBattle(isCamLeft, pause, {fighter, &HumanState::ActionSlap});
}

}  // namespace

void HumanState::TakeSlapCounts() {
    const DataMotion& motion = *Manager().DataMotion;
    CountNormalHitSlap = motion.COUNT_HIT_NORMAL_SLAP;
    CountMegaHitSlap = motion.COUNT_HIT_MEGA_SLAP;
    CountMegaSlap = motion.COUNT_MEGA_SLAP;
    CountNormalSlap = motion.COUNT_NORMAL_SLAP;
    CountSadSlap = motion.COUNT_SAD_SLAP;
    CountHappySlap = motion.COUNT_HAPPY_SLAP;
    CountProvocationSlap = motion.COUNT_PROVOCATION_SLAP;
    CountWin = motion.COUNT_WIN;
}

void HumanState::ActionSlap() {
    gameActionId = GameActionId::Slap;
    humanOpponent->gameActionId = GameActionId::None;
    // Opens the turn for one slap; SlapClick sets it again and ignores further clicks.
    isSlap = false;
    humanOpponent->Provocation();
    // The turn is already open here, so sparring goes on without the clock, the meter or the
    // boosters.
    if (IsSparring() || Manager().IsLevelLoading) return;

    UiBooster& boosters = *Screens().UiBooster;
    if (isCharacter) Screens().UiMainLobby->btnGym->SetActive(true);
    // AttackSlap also leads back here after a knockout, and the winner must not get a new clock or
    // meter.
    if (humanOpponent->_hp <= 0) return boosters.Show(false);
    if (isCharacter) {
        timeSlap = SlapTurnSeconds;
        Manager().PowerATK->Show(true);
    }
    if (Hints().IsTutNotShowBuff) return;
    boosters.Show(true);
    boosters.ShowBuffSlap(true);
}

void HumanState::SlapClick() {
    if (isSlap) return;
    isSlap = true;
    if (isCharacter) {
        Manager().PowerATK->PauseTween();
        Screens().UiMainLobby->btnGym->SetActive(false);
    }
    // The player needs the meter in band 3 or higher for a mega slap; the opponent gets one half
    // of the time by chance.
    const bool isMega =
        isCharacter ? Manager().PowerATK->GetValue() >= FirstMegaBand : RollPercent(OpponentMegaPercent);
    isMega ? MegaSlap() : NormalSlap();
    if (!IsSparring()) Screens().UiBooster->ShowBuffSlap(false);
}

void HumanState::AttackSlap() {
    if (IsSparring()) return;
    // The meter counts only in the player's own turn. In other cases the plain attack value is
    // used.
    const bool isMetered = isCharacter && gameActionId == GameActionId::Slap;
    const int damage = DamageTaken(isMetered ? Manager().PowerATK->ATK() : _atk);
    humanOpponent->ChangeHP(-damage);
    if (humanOpponent->_hp == 0) {
        humanOpponent->RagdollPunch();
        ChangeStateEndGame();
        // The camera goes to the side of the beaten fighter: when the player wins, isCamLeft is
        // false and camAiBattle shows the fall.
        PassTurnTo(this, !isCharacter, ShortTurnPause);
    }
    ReportBlow(damage);
}

void HumanState::MyTurnToSlap() {
    if (IsSparring()) return ActionSlap();
    // The player's meter has no use in the opponent's turn. After a knockout it is left to
    // ChangeStateEndGame to hide.
    if (!isCharacter && humanOpponent->_hp != 0) Manager().PowerATK->Show(false);
    PassTurnTo(this, isCharacter, isCharacter ? LongTurnPause : ShortTurnPause);
}

void HumanState::RagdollPunch() {
    ragdollScripts->OnRagdoll();
    rigidBelly->AddImpulse(isCharacter ? PlayerFlight : OpponentFlight);
}

void HumanState::ChangeStateEndGame() {
    gameActionId = humanOpponent->gameActionId = GameActionId::None;
    humanOpponent->FinishKick();
    PlayVariant(WIN_STATE, WIN_TYPE, CountWin);
    After(ResultDelay, [this] {
        if (isCharacter) {
            Tweens::Rotate(this, {0, VictoryYaw, 0}, VictoryTurnSeconds);
            Manager().PowerATK->Show(false);
        }
        LevelManager::Instance()->SetEndGame(isCharacter ? LevelResult::Win : LevelResult::Lose);
    });
}

// When his time is up he loses the turn, unless he has paid for a double slap.
void CharacterState::UpdateSlap() {
    // The clock is tested last, so it runs down only in an open turn without a slap.
    if (gameActionId != GameActionId::Slap || isSlap || !Time::CountDownPast0(timeSlap)) return;
    timeSlap = SlapTurnSeconds;
    // The double slap is made for him, so that what he paid for is not lost with the turn.
    if (BuffController->IsX2Dame) return OnClick();

    Manager().PowerATK->Show(false);
    Screens().UiMainLobby->btnGym->SetActive(false);
    PassTurnTo(humanOpponent, false, LongTurnPause);
    // No slap took place, so the flag is set by hand to keep late clicks out until ActionSlap
    // opens his next turn.
    isSlap = true;
    gameActionId = GameActionId::None;
    AnimAction::SetValue(this, 0, 1);
}
