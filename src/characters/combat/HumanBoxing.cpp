/*
 * Runs a boxing match in which each fighter acts on the other through humanOpponent. BoxingClick
 * starts a punch or the finishing move, while the damage comes separately from AttackBoxing, or
 * from ActionCombo during a combo. A gameActionId of None shuts a fighter out of clicks, blows and
 * flinches. ComboBoxing locks clicks on both sides until StandUp releases them, and UpdateBoxing
 * decides when the player's next click becomes the finishing move.
 */
#include "characters/Surroundings.h"
#include "core/data/GymData.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Button.h"
#include "meta/lobby/UiMainLobby.h"
#include "meta/result/UITrySkin.h"
#include "modes/match/UiBooster.h"

using namespace Engine;

namespace {

constexpr float PunchShare = 0.3f;  ///< Of his attack.
constexpr float ComboShare = 0.4f;  ///< Of twice his attack.
constexpr float StandUpSeconds = 0.5f;
constexpr float FinishWaitSeconds = 1;

}  // namespace

void HumanState::TakeBoxingCounts() {
    const DataMotion& motion = *Manager().DataMotion;
    CountBlendBoxing = motion.COUNT_BOXING;
    CountWin = motion.COUNT_WIN;
    CountFinishOff = motion.COUNT_FINISH_OFF;
}

void HumanState::BoxingClick() {
    if (IsCombo || IsHitCombo || gameActionId == GameActionId::None || animator->IsIn(BOXING_STATE)) return;
    if (isFinish) {
        PlayVariant(ATTACK_FINISH, FINISH_TYPE, CountFinishOff);
        // Later clicks now stop at the guard above, so the finishing move is played once.
        gameActionId = GameActionId::None;
        // A combo would cut the finishing move short, and leave him unable ever to strike again.
        Screens().UiBooster->Show(false);
    } else {
        PlayVariant(ATTACK_BOXING, BOXING_TYPE, CountBlendBoxing);
    }
}

void HumanState::AttackBoxing(int type) {
    if (IsSparring() || gameActionId == GameActionId::None) return;
    HumanState& target = *humanOpponent;
    const bool wearsTriedSkin = isCharacter && Screens().UiTrySkin->isTrySkin;
    // The share is cut to a whole number before it is doubled: an attack of 25 gives 7, and 14
    // with a tried skin, not 15. Buffs come after that.
    const int damage = DamageTaken(int(float(_atk) * PunchShare) * (wearsTriedSkin ? 2 : 1));

    // A blow of 10 against 10 health leaves him standing at 0, the case that UpdateBoxing waits
    // for. A blow of 11, or another one at 0, ends the fight.
    if (target._hp == 0 || damage > target._hp) {
        Screens().UiMainLobby->btnGym->SetActive(false);
        // With the target's action cleared, the BoxingHit below returns early and a falling
        // fighter gets no flinch.
        gameActionId = target.gameActionId = GameActionId::None;
        target.FinishKick();
        PlayVariant(WIN_STATE, WIN_TYPE, CountWin);
        Screens().UiBooster->Show(false);
    }
    target.ChangeHP(-damage);
    target.BoxingHit(type);
    ReportBlow(damage);
}

void HumanState::BoxingHit(int id) {
    if (gameActionId == GameActionId::None || animator->IsIn(HIT_STATE)) return;
    animator->SetInt(HIT_TYPE, id);
    animator->SetTrigger(HIT_STATE);
}

void HumanState::ComboBoxing() {
    HumanState& target = *humanOpponent;
    // A trigger stays set until a transition uses it, so a punch or flinch still waiting could
    // play after the combo.
    for (auto fighter : {animator, target.animator}) {
        fighter->ResetTrigger(BOXING_STATE);
        fighter->ResetTrigger(ATTACK_BOXING);
        fighter->ResetTrigger(HIT_STATE);
    }
    PlayVariant(COMBO_STATE, COMBO_TYPE, 1);
    target.PlayVariant(HIT_COMBO_STATE, HIT_COMBO_TYPE, 1);
    IsCombo = target.IsHitCombo = true;
    Screens().UiMainLobby->btnGym->SetActive(false);
}

void HumanState::ActionCombo(bool isEndCombo) {
    HumanState& target = *humanOpponent;
    // Taken at each call, not once for the combo: an attack of 25 gives 50 * 0.4 = 20 before
    // buffs.
    const int damage = DamageTaken(int(float(2 * _atk) * ComboShare));
    target.ChangeHP(-damage);
    if (isEndCombo && target._hp < damage) {
        RestartRoutine(IETimeSlow, TimeSlow(true));
        target.animator->ResetTrigger(STAND_UP);
    }
    ReportBlow(damage);
}

void HumanState::StandUp() {
    isStandUp = true;
    // TimeSlow sets the state to None once a fight is decided, which keeps the loser down even
    // with health left.
    const bool isBeaten = !IsSparring() && fsmGameAction.ID_STATE() == GameActionId::None;
    if (_hp > 0 && !isBeaten) animator->SetTrigger(STAND_UP);
    After(StandUpSeconds, [this] {
        // After a deciding combo there is no fight to go back to.
        if (!IsSparring() && fsmGameAction.ID_STATE() == GameActionId::Boxing) {
            Screens().UiBooster->ShowBuffBoxing();
            Screens().UiMainLobby->btnGym->SetActive(true);
        }
        // Runs on the fighter who was hit, so the attacker's lock is the one on humanOpponent.
        humanOpponent->IsCombo = IsHitCombo = false;
    });
}

// An opponent left standing at exactly 0 sways for a moment, and is then open to the finishing move.
void CharacterState::UpdateBoxing() {
    if (isFinish) return;
    if (isWaitFinish) {
        isFinish = Time::CountDownPast0(timeFinish);
        isWaitFinish = !isFinish;
    } else if (humanOpponent->_hp == 0) {
        isWaitFinish = true;
        timeFinish = FinishWaitSeconds;
    }
}
