/*
 * Runs the extras that people a hub: lifters, pumpers, strollers, boxers and runners at the
 * balloon matching. InitIdle chooses a role by the character's flags, and Update then drives the
 * lifters, pumpers and strollers, while OnStandUp and Movement are steps of their own. Walking and
 * running share isStop, timeIdle and the agent: Halt begins a rest, and when timeIdle has run out
 * a new target is chosen.
 */
#include "characters/AiState.h"
#include "characters/Surroundings.h"
#include "characters/model/PrefabsController.h"
#include "core/data/GymData.h"
#include "core/data/LookData.h"
#include "engine/animation/Animator.h"
#include "engine/base/Random.h"
#include "engine/navigation/NavAgent.h"
#include "engine/render/MeshRenderer.h"
#include "openmap/walkers/PointArea.h"

using namespace Engine;

namespace {

constexpr float DownSeconds = 5;
constexpr float AfterTalkSeconds = 5;
constexpr float StrollArrival = 2;
constexpr float MatchingArrival = 0.1f;
constexpr float RestlessPercent = 95;
constexpr int PumpLayer = 1;
constexpr float HandleBelowHand = 0.8f;

}  // namespace

void AiState::InitIdle() {
    HumanState::InitIdle();
    // The first flag that is set wins, so a character with several takes the role that stands
    // highest here.
    if (isIdleBoxing) {
        timeStandUp = DownSeconds;
        InitBoxing();
        prefabsController->UseController(AnimSlot::DemoBoxing);
    } else if (isIdleSlap) {
        InitSlap();
        prefabsController->UseController(AnimSlot::Slap);
    } else if (isWalkGym || isWalkPark) {
        animator = Owner().GetInChildren<Animator>();
        navMeshAgent = Get<NavAgent>();
        fsmGameAction.AddState(AiGirlState);
        fsmGameAction.ChangeState(GameActionId::Ai_Idle);
        // He begins at rest, so Stroll picks his first target once timeIdle has run out.
        isStop = true;
    } else if (isLiftingBarbell || isLiftingDumbbell || isLiftingTreadmill) {
        InitLifter();
    } else if (isIdlePump) {
        InitPumper();
    } else if (isGym) {
        CreateModelLevel();
        CountBlendIdle = Manager().DataMotion->COUNT_IDLE_GYM;
        PlayVariant("IdleGym", IDLE_TYPE, CountBlendIdle);
    }
}

void AiState::InitLifter() {
    animator = Owner().GetInChildren<Animator>();
    // Short, so the first lift comes almost at once. The speed below lasts until UpdateLifter
    // first changes pace.
    timeLifting = Random::Range(0.1f, 0.3f);
    animator->speed = Random::Range(1.0f, isLiftingDumbbell ? 2.0f : 3.0f);
    // The bool becomes the weight, 1 or 0, so the layer of the other exercise is switched off as
    // well.
    animator->SetLayerWeight(GymLayer::Barbell, isLiftingBarbell);
    animator->SetLayerWeight(GymLayer::Dumbbell, isLiftingDumbbell);
    animator->SetBool(RUN_STATE, isLiftingTreadmill);
    animator->SetBool(TREADMILL, isLiftingTreadmill);
}

void AiState::InitPumper() {
    CreateModelLevel();
    prefabsController->UseController(AnimSlot::IdlePump);
    animator->SetLayerWeight(PumpLayer, 1);
    // A hand that is already set is kept; the left one is just the fallback.
    if (!objHand) objHand = prefabsController->pointItemWeightHandLeft;
    const DataTextureSkin& skins = *PlayerDataManager::Instance()->DataTextureSkin;
    skinBalloon->material.SetTexture(TEXTURE, skins.GetSkinBalloonRandom(skins.GetIdSkinBalloon()));
}

void AiState::InitCheer() { Owner().GetInChildren<Animator>()->SetInt(CHEER_TYPE, Random::Range(0, 2)); }

void AiState::Update() {
    // The roles find their animator in InitIdle, and until there is one nothing can be driven.
    if (!animator) return;
    if (isLiftingBarbell || isLiftingDumbbell || isLiftingTreadmill || isIdlePump) UpdateLifter();
    if (isWalkGym || isWalkPark) Stroll();
}

// Works in spurts: for a while briskly, then for a while at ease.
void AiState::UpdateLifter() {
    if (isIdlePump) {
        const Vec3 handle = objHandPump->Position();
        // The handle follows the hand in height alone: with the hand at 1.5 it stands at 0.7,
        // while x and z stay, so the pump doesn't sway.
        objHandPump->SetPosition({handle.x, objHand->Position().y - HandleBelowHand, handle.z});
    }
    if (Time::CountDownPast0(timeLifting)) {
        // A treadmill or pump has no single lift to trigger, though its timer runs on all the
        // same.
        if (isLiftingBarbell || isLiftingDumbbell) animator->SetTrigger(GYM_STATE);
        // A brisk spell brings a lift every 0.1 to 0.3 seconds, an easy one every 2 to 3.
        timeLifting = isLiftingSpeedMaster ? Random::Range(0.1f, 0.3f) : Random::Range(2.0f, 3.0f);
    }
    if (Time::CountDownPast0(timeChangeSpeed)) {
        isLiftingSpeedMaster = !isLiftingSpeedMaster;
        timeChangeSpeed = Random::Range(10.0f, 20.0f);
        animator->speed = isLiftingSpeedMaster ? Random::Range(0.5f, 0.8f) : Random::Range(0.3f, 0.55f);
    }
}

void AiState::OnStandUp() {
    // The countdown stands behind isStandUp, so it runs only while he is waiting to get up, and it
    // is refilled below for the next fall.
    if (!isStandUp || !Time::CountDownPast0(timeStandUp)) return;
    isStandUp = false;
    timeStandUp = DownSeconds;
    animator->SetTrigger(STAND_UP);
}

void AiState::Movement() {
    if (fsmGameAction.ID_STATE() != GameActionId::Balloon_Matching)
        Stroll();
    else if (isMove)
        MillAbout();
}

// The gait is the animator flag to clear, since strollers walk and the matching crowd runs. An
// extra without an agent can be halted too.
void AiState::Halt(const char* gait, float seconds) {
    isStop = true;
    if (navMeshAgent) navMeshAgent->isStopped = true;
    animator->SetBool(gait, false);
    timeIdle = seconds;
}

void AiState::Stroll() {
    // His rest doesn't count down during a talk either.
    if (isInteract) return;
    if (!isStop) {
        const bool isThere = glm::distance(Position(), pointTarget) < StrollArrival;
        // A lost path ends the walk like an arrival; otherwise he would walk on the spot towards a
        // point he can't reach.
        if (isThere || !navMeshAgent->HasPath()) Halt(WALK_STATE, Random::Range(5.0f, 10.0f));
    } else if (Time::CountDownPast0(timeIdle)) {
        const PointController& points = *brawnex->pointController;
        pointTarget = isWalkPark ? points.GetPointPark() : points.GetPointGym();
        // If the point is refused, both flags stay true and he remains at rest, to choose another
        // later.
        isStop = navMeshAgent->isStopped = !navMeshAgent->SetDestination(pointTarget);
        animator->SetBool(WALK_STATE, !isStop);
    }
}

void AiState::OnInteract(bool isTalking) {
    isInteract = isTalking;
    // Runs at the end of a talk as well as at its start, so he lingers for 5 seconds after the
    // last word.
    Halt(WALK_STATE, AfterTalkSeconds);
}

void AiState::MillAbout() {
    if (isStop) {
        if (Time::CountDownTo0(timeIdle)) ChooseMatchingPoint();
    } else if (navMeshAgent->RemainingDistance() <= MatchingArrival) {
        Halt(RUN_STATE, Random::Range(2.0f, 3.0f));
    } else if (isOther && Time::CountDownTo0(timeChangeDir)) {
        ChooseMatchingPoint();
    }
}

void AiState::ChooseMatchingPoint() {
    isStop = navMeshAgent->isStopped = false;
    animator->SetBool(RUN_STATE, true);
    // Rolled anew for each target: at 95 percent he turns off after 0.5 to 1 second, otherwise he
    // runs the whole way and rests.
    isOther = RollPercent(RestlessPercent);
    if (isOther) timeChangeDir = Random::Range(0.5f, 1.0f);
    navMeshAgent->SetDestination(brawnex->PointAreaBalloon->PointCircle());
}

void AiState::ParkAgent() {
    navMeshAgent->isStopped = true;
    // The path is dropped while the agent is still enabled, so no old target is left when it is
    // switched on again.
    navMeshAgent->ResetPath();
    navMeshAgent->SetEnabled(false);
}
