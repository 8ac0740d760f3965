/*
 * Switches a human's buffs on and off, mostly as flags for other code to read. The gym buffs go
 * through StartTimed, which clears the flag again after a delay, while the contest buffs have no
 * timer here and act on the HumanState of the same object, its body or the match's screens. Update
 * turns the auto-tap flag into real taps.
 */
#include "characters/BuffController.h"

#include "characters/Surroundings.h"
#include "characters/model/PrefabsController.h"
#include "core/data/GymData.h"
#include "engine/animation/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "meta/lobby/UiMainLobby.h"
#include "modes/match/ButtonTapTap.h"
#include "modes/match/UiCooldownBattle.h"
#include "modes/match/UiPvp.h"

using namespace Engine;

namespace {

constexpr float AutoTapSeconds = 0.1f;
constexpr float ExtraTrainingSeconds = 30;
constexpr int ShieldLayer = 1;

}  // namespace

HumanState& BuffController::Bearer() const { return *Get<HumanState>(); }

void BuffController::Update() {
    if (!IsAutoTap || !Time::CountDownPast0(timeAutoTap)) return;
    timeAutoTap = AutoTapSeconds;
    // Goes through the player's own OnClick, about ten times a second, so an automatic tap does
    // whatever a tap means in his current state.
    Get<CharacterState>()->OnClick();
}

void BuffController::StartTimed(bool BuffController::*flag, RoutineHandle& timer, bool isOn, float seconds) {
    // Without this, the earlier timer would cut the new buff short: a 30 s buff taken at 0 s and
    // again at 20 s has to end at 50 s, not at 30 s.
    timer.Stop();
    this->*flag = isOn;
    timer = After(seconds, [this, flag] { this->*flag = false; });
}

void BuffController::StartBuffX2Coin(bool isOn) {
    StartTimed(&BuffController::IsX2COIN, IE_X2_COIN, isOn, GymBuffSeconds);
}

void BuffController::StartBuffX2Exp(bool isOn) {
    StartTimed(&BuffController::IsX2Exp, IE_X2_Exp, isOn, GymBuffSeconds);
}

void BuffController::StartBuffX2Speed(bool isOn, float seconds) {
    StartTimed(&BuffController::IsX2SPEED, IE_X2_SPEED, isOn, seconds);
}

void BuffController::StartBuffAutoTap(bool isOn, float seconds) {
    StartTimed(&BuffController::IsAutoTap, IE_AUTO_TAP, isOn, seconds);
}

void BuffController::StopAutoClick() {
    IE_AUTO_TAP.Stop();
    IsAutoTap = false;
}

void BuffController::StartBuffX2DameSlap(bool isOn) {
    IsX2Dame = isOn;
    // Gives the turn its full time again, so taking the buff costs him none of it.
    Bearer().timeSlap = HumanState::SlapTurnSeconds;
    Bearer().prefabsController->fxX2DameSlap->Play();
}

void BuffController::StartBuffShieldSlap(bool isOn) {
    HumanState& human = Bearer();
    IsShieldSlap = isOn;
    // The old pan goes first, so renewing the shield never leaves two in his hand and switching it
    // off leaves none.
    if (objSlap) objSlap->Destroy();
    if (human.brawnex->TypeMode != TypeMode::Slap) return;
    if (isOn) objSlap = Manager().DataItem->objSlap.Instantiate(human.prefabsController->pointPan);
    human.animator->SetLayerWeight(ShieldLayer, isOn);
}

void BuffController::StartBuffHealtSlap() {
    HumanState& human = Bearer();
    human.ChangeHP(human._hpMax / 2);
    // Read after ChangeHP, so the bar shows the new health; the casts keep the quotient a
    // fraction.
    Screens().UiPvp->SetHeartYou(float(human._hp) / float(human._hpMax), -1, human._hp, true);
    human.prefabsController->fxHealth->Play();
}

void BuffController::StartBuffComboBoxxing() { Bearer().ComboBoxing(); }

void BuffController::StartBuffPowerBoxing(bool isOn) {
    // Sets the shield flag directly, so boxing gets the protection without the frying pan.
    IsX2Dame = IsShieldSlap = isOn;
    Bearer().prefabsController->fxGoku->Play();
}

void BuffController::StartBuffPowerPush() {
    Bearer().PowerPush();
    if (auto aura = Bearer().prefabsController->fxGoku) aura->Play();
}

void BuffController::StartBuffX2SpeedRun() {
    ISX2SpeedRun = true;
    Screens().UiMainLobby->ButtonTapTap->SetText();
}

void BuffController::StartBuffAddTime() { Screens().UiCooldownBattle->AddTime(ExtraTrainingSeconds); }
