/*
 * Drives a runner towards negative Z at his trained speed plus a bonus, which RunClick raises with
 * each tap and UpdateRun drains over time.
 */
#include "characters/BrawnexManager.h"
#include "characters/BuffController.h"
#include "characters/HumanState.h"
#include "engine/animation/Animator.h"

using namespace Engine;

namespace {

constexpr float BonusPerTap = 0.5f;
constexpr float BonusDecayPerSecond = 1.5f;
constexpr float BonusPerStrideSpeed = 3;
constexpr float SlowestStride = 0.25f;

}  // namespace

float HumanState::RaceBaseSpeed() const { return float(TrainingRank()) * 0.5f; }

void HumanState::TakeStartingLine() {
    animator->SetFloat(IDLE_TYPE, StartingBlockIdle);
    animator->SetBool(SPRINT, true);
}

void HumanState::RunClick() { speedBonus += BonusPerTap * (BuffController->ISX2SpeedRun ? 2.0f : 1.0f); }

void HumanState::UpdateRun() {
    // A bonus of 3 plays the stride at 1.25, and with none it still plays at 0.25.
    animator->SetFloat(SPEED_RUN, speedBonus / BonusPerStrideSpeed + SlowestStride);
    speedBonus = std::max(0.0f, speedBonus - BonusDecayPerSecond * Time::Delta());
    // The buff doubles the trained speed here, and the bonus already at the tap.
    const float speed = speedBonus + speedRunning * brawnex->SP_RUN * (BuffController->ISX2SpeedRun ? 2.0f : 1.0f);
    SetPosition(Position() - AxisZ * speed * Time::Delta());
}
