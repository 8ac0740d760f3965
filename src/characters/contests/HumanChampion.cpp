/*
 * Turns training rank and the power shown on the speed bar into a punching score or the length of
 * a flying kick. ActionPunch only starts the blow, and LandPunch works out the score and sets off
 * the machine, the shake, the sound and the buzz. ActionKick does both steps itself, with a short
 * delay between them.
 */
#include "characters/BuffController.h"
#include "characters/Surroundings.h"
#include "core/effects/CameraEffects.h"
#include "core/effects/Vibra.h"
#include "engine/animation/Animator.h"
#include "engine/base/Random.h"
#include "modes/champion/CharacterFlyingKick.h"
#include "modes/champion/CreateWall.h"
#include "modes/champion/PunchingMachineGame.h"
#include "modes/champion/UiBarSpeed.h"

using namespace Engine;

namespace {

constexpr float QuickTapSeconds = 0.3f;
constexpr float SpinKickChance = 0.7f;
constexpr float PunchTimeScale = 0.05f;
constexpr int PointsPerRank = 10;
constexpr float BonusPerTransformation = 0.1f;
constexpr int TopTransformation = 5;
constexpr float ScoreSeconds = 5;
constexpr int PunchBuzzMs = 70;
constexpr float KickTimeScale = 0.3f;
constexpr float KickWindUpSeconds = 0.5f;

}  // namespace

void HumanState::ClickPunching() {
    const std::optional<float> previous = std::exchange(lastClickTime, Time::Now());
    // The first click has no earlier one to be timed against, so it only starts the clock.
    if (!previous) return;
    if (Time::Now() - *previous < QuickTapSeconds && Random::Value() < SpinKickChance)
        animator->SetTrigger("KickRotate");
    else
        PlayVariant("Train", "TrainType", 1);
}

int CharacterState::ChampionStrength() const { return (BuffController->IsX2SPEED ? 2 : 1) * TrainingRank(); }

void CharacterState::ActionPunch() {
    animator->SetTrigger("Punch");
    Time::SetScale(PunchTimeScale);
}

void CharacterState::LandPunch() {
    // A strength of 5 at power 1 with LEVEL_TRAIN at 5 gives 5 * 10 * 1 * 1.5 = 75.
    const float score = float(ChampionStrength() * PointsPerRank) * Screens().UiBarSpeed->GetPower() *
                        (float(LEVEL_TRAIN()) * BonusPerTransformation + 1);
    brawnex->PunchingMachineCharacter->Punch();
    brawnex->PunchingMachineCharacter->SetScore(int(score), ScoreSeconds);
    brawnex->CameraShake->ShakeCamera(LEVEL_TRAIN() < TopTransformation ? 1 : 2, ScoreSeconds);
    PlaySound(OtherSound::HitBoxing);
    Vibra::Vibrate(PunchBuzzMs);
}

void CharacterState::ActionKick() {
    Time::SetScale(KickTimeScale);
    After(KickWindUpSeconds, [this] {
        Time::SetScale(1);
        // The bar is read after the wind-up, not at the click. A strength of 5 at power 0.5 aims
        // 2.5 units along Z from the start of the wall.
        const float distance = float(ChampionStrength()) * Screens().UiBarSpeed->GetPower();
        Get<CharacterFlyingKick>()->FlyingKick(brawnex->createWall->start->Position() + AxisZ * distance);
    });
}
