/*
 * Routes the named events of animation clips to the fighter or lifter who wears the model. Awake
 * subscribes Receive, which compares names in turn and returns at the first match. Blows read the
 * other fighter from humanState->humanOpponent, so a pair must be linked before its attack clips
 * play. Sparring pairs keep the motion and some effects but make no sound or vibration for boxing
 * hits and slaps.
 */
#include "characters/model/AnimAction.h"

#include "characters/AiState.h"
#include "characters/BuffController.h"
#include "characters/Surroundings.h"
#include "characters/model/PrefabsController.h"
#include "characters/model/RagdollScripts.h"
#include "core/effects/Vibra.h"
#include "engine/animation/Animator.h"
#include "engine/base/Random.h"
#include "engine/render/ParticleSystem.h"
#include "modes/champion/PunchingBag.h"
#include "modes/slap/PowerATK.h"
#include "openmap/balloon/PumpBalloon.h"
#include "openmap/lifting/Human.h"

using namespace Engine;

namespace {

constexpr float StanceSeconds = 0.5f;
constexpr float ShieldLingerSeconds = 1.5f;
constexpr int HitBuzzMs = 40;
constexpr int MegaSlapBuzzMs = 50;
constexpr float CryPercent = 50;
constexpr float CrunchPercent = 20;

}  // namespace

void AnimAction::Awake() { Get<Animator>()->onEvent.Add(this, &AnimAction::Receive); }

void AnimAction::Receive(const ClipEvent& event) {
    const std::string& name = event.name;
    if (name == "OnRagdoll") return Owner().GetInChildren<RagdollScripts>()->OnRagdoll();
    if (name == "ResetTimeScale") return Time::SetScale(1);
    if (name == "SoundFootstep") return PlaySound(OtherSound::Footstep_heavy);
    if (name == "ScaleLifting" && human) return human->ScaleLifting();
    // The events above work without a fighter; everything below dereferences humanState.
    if (!humanState) return;

    if (name == "GymHandClick") return GymHandClick();
    if (name == "BoxingHit") return BoxingHit(event.number);
    if (name == "ActionCombo") return ActionCombo(event.text);
    if (name == "FinishOff") return humanState->humanOpponent->FinishKick();
    if (name == "StandUp") return humanState->StandUp();
    if (name == "SlapHitNormal") return SlapHit(false);
    if (name == "SlapHitMega") return SlapHit(true);
    if (name == "ChangeTurnSlap") return humanState->MyTurnToSlap();
    if (name == "HappySlap") return humanState->HappySlap();
    if (name == "SadSlap") return humanState->SadSlap();
    // Needs a CharacterState on the fighter, so this event belongs in clips that the player plays.
    if (name == "Punch") return humanState->Get<CharacterState>()->LandPunch();
    if (name == "PunchingBag") return humanState->brawnex->PunchingBag->SetPunch(event.number);
    if (name == "ScalePump" && humanState->pumpBalloon) return humanState->pumpBalloon->ScalePump();
    if (name == "Piano") return Piano();
}

void AnimAction::SetValue(Ref<HumanState> fighter, float value, float valueTarget) {
    // The callback looks up fighter->animator at each step, so if the model is replaced during the
    // half second, the blend goes on with the new animator.
    Tweens::Float(fighter, value, valueTarget, StanceSeconds,
                  [fighter](float stance) { fighter->animator->SetFloat(HumanState::IDLE_TYPE, stance); });
}

void AnimAction::GymHandClick() {
    humanState->SetClick();
    BrawnexManager& scene = *humanState->brawnex;
    if (scene.TypeMode == TypeMode::Kick_Champion) {
        scene.PunchingBag->SetPunch(0);
        // Skipped while another such sound is playing, so quick clicks do not pile up.
        if (!SoundManager::Instance()->IsPlayingOther()) PlaySound(OtherSound::HitBoxing);
    } else if (scene.TypeMode == TypeMode::Punching_Champion) {
        PlaySound(GameSound::Lifting);
    }
}

void AnimAction::BoxingHit(int id) {
    HumanState& target = *humanState->humanOpponent;
    humanState->AttackBoxing(id);
    // The clip's number doubles as the index of the effect, and at() throws when the target's
    // model has no such entry.
    target.prefabsController->fxHits.at(id)->Play();
    if (humanState->IsSparring()) return;

    PlaySound(OtherSound::HitBoxing);
    Vibra::Vibrate(HitBuzzMs);
    // Read after AttackBoxing, so a target with no health left gives no cry.
    if (target._hp <= 0) return;
    // One roll serves both sounds: 10 plays the cry and the crunch, 30 the cry alone, 70 neither.
    // The crunch therefore never comes without the cry.
    const float roll = Random::Range(0.0f, 100.0f);
    if (roll < CryPercent) PlaySound(GameSound::Au);
    if (roll < CrunchPercent) PlaySound(OtherSound::SlapMega);
}

void AnimAction::ActionCombo(const std::string& code) {
    if (humanState->gameActionId == GameActionId::None) return;
    // For the text "21" this passes true for the last hit, and the next line plays effect 2. Text
    // shorter than two characters makes at() throw.
    humanState->ActionCombo(code.at(1) == '1');
    humanState->prefabsController->fxHitCombos.at(code.at(0) - '0')->Play();
    PlaySound(OtherSound::HitBoxing);
    Vibra::Vibrate(HitBuzzMs);
}

void AnimAction::SlapHit(bool isMega) {
    Ref<HumanState> slapper = humanState;
    Ref<HumanState> target = slapper->humanOpponent;
    isMega ? target->MegaHitSlap() : target->NormalHitSlap();
    // The turn passes here: the slapper blends from ready to waiting while the target blends from
    // waiting to ready.
    SetValue(slapper, 0, 1);
    SetValue(target, 1, 0);
    // Comes before the exchange below clears IsX2Dame, so AttackSlap runs with the flag still set.
    slapper->AttackSlap();
    if (slapper->IsSparring()) return;

    // Double damage and the shield each last one slap.
    if (std::exchange(slapper->BuffController->IsX2Dame, false)) {
        target->prefabsController->fxHitDameSlap->Play();
        slapper->prefabsController->fxX2DameSlap->Stop();
    } else {
        target->prefabsController->fxHits.at(0)->Play();
    }
    // The delay keeps the shield up for a moment after the slap it took. This applies to the
    // player only; another target's shield is not ended here.
    if (target->isCharacter && target->BuffController->IsShieldSlap)
        After(ShieldLingerSeconds, [target] { target->BuffController->StartBuffShieldSlap(false); });

    PlaySound(GameSound::SlapHit);
    PlaySound(isMega ? OtherSound::SlapMega : OtherSound::SlapNormal);
    Manager().PowerATK->Show(false);
    Vibra::Vibrate(isMega ? MegaSlapBuzzMs : HitBuzzMs);
    if (RollPercent(CryPercent) && target->_hp > 0) PlaySound(GameSound::Au);
}

void AnimAction::Piano() {
    BrawnexManager& scene = *humanState->brawnex;
    if (scene.TypeMode != TypeMode::In_House) return;
    scene.characterState->animator->SetTrigger(HumanState::PIANO);
    // Expects at least one entry in aiStates when the mode is In_House; at() throws on an empty
    // list.
    scene.aiStates.at(0)->animator->SetTrigger(HumanState::PIANO);
}
