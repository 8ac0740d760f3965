/*
 * Runs a sumo bout in which a tap opens a short push that moves both wrestlers together. SetForce
 * deals out unequal strengths, and PowerPush changes them later, so it has to come after.
 * PushRagdoll runs on the wrestler who is thrown out and ends the level.
 */
#include "characters/AiState.h"
#include "characters/Surroundings.h"
#include "characters/camera/CinemachineCameraController.h"
#include "characters/model/RagdollScripts.h"
#include "core/flow/LevelManager.h"
#include "engine/animation/Animator.h"
#include "engine/base/Random.h"
#include "engine/physics/RigidBody.h"
#include "engine/ui/Button.h"
#include "meta/lobby/UiMainLobby.h"

#include <numeric>

using namespace Engine;

namespace {

constexpr float ForcePerMetre = 100;  ///< The force that would shift both wrestlers a metre a frame.
constexpr float BoostedForce = 3;
constexpr float BoostStunSeconds = 2;
constexpr float RingOutShove = 300;
constexpr float RingOutLift = 50;
constexpr float WinnerYaw = 30;
constexpr float WinnerTurnSeconds = 0.5f;

}  // namespace

void HumanState::SetForce() {
    const auto& levels = Manager().opponent.levelBodys;
    // A tie goes to the opponent: 7 against 7 is not stronger.
    const bool isStronger = LevelSum() > std::accumulate(levels.begin(), levels.end(), 0);
    HumanState& stronger = isStronger ? *this : *humanOpponent;
    HumanState& weaker = isStronger ? *humanOpponent : *this;
    stronger.force = 1;
    stronger.isForce = true;
    weaker.force = Random::Range(0.3f, 0.5f);
}

void HumanState::ClickSumo() {
    // Taps during a push are dropped and do not make it longer.
    if (isPush) return;
    timePush = Random::Range(0.1f, 0.2f);
    isPush = true;
}

void HumanState::UpdateSumo() {
    if (!isPush) return;
    // The step is capped by the frame time. At 60 frames a second a force of 1 moves 0.01, while a
    // boosted 3 is held to about 0.017 instead of 0.03. The player pushes towards negative X.
    const Vec3 step = AxisX * std::min(force / ForcePerMetre, Time::Delta()) * (isCharacter ? -1.0f : 1.0f);
    SetPosition(Position() + step);
    // The same step for both keeps the gap between them.
    humanOpponent->SetPosition(humanOpponent->Position() + step);
    // The push freezes between taps.
    isPush = !Time::CountDownPast0(timePush);
    animator->speed = isPush ? 1 : 0;
}

void HumanState::PushRagdoll() {
    const float side = isCharacter ? 1 : -1;
    ragdollScripts->OnRagdoll();
    rigidBelly->AddImpulse({RingOutShove * side, RingOutLift, 0});
    LevelManager::Instance()->SetEndGame(isCharacter ? LevelResult::Lose : LevelResult::Win);
    Tweens::Rotate(humanOpponent, {0, WinnerYaw * side, 0}, WinnerTurnSeconds).OnComplete(this, [this] {
        // The loser runs this, so the player's own fall passes 0, for an opponent left standing.
        brawnex->camDollyTrack->ChangeCameraSumo(isCharacter ? 0 : 1);
    });
    Screens().UiMainLobby->btnGym->SetActive(false);
}

void HumanState::PowerPush() {
    force = BoostedForce;
    // The boost is a fixed value, but the opponent's force is halved again at each use.
    humanOpponent->force /= 2;
    if (auto rival = humanOpponent.As<AiState>()) rival->timeAiPush = BoostStunSeconds;
}
