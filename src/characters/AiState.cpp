/*
 * Plays the opponents' side of the contests by timer. An Init method sets up the state and body
 * for one mode; the matching Update method then counts a pause down, draws the next pause and
 * makes the move, for most contests through the same click method that the player's tap reaches.
 * Boxing and the race also draw lvl_Difficult during set-up, which picks the row of their tables
 * and so must be set before these are read.
 */
#include "characters/AiState.h"

#include "characters/Surroundings.h"
#include "characters/model/PrefabsController.h"
#include "core/base/VarnelExtensions.h"
#include "core/data/GymData.h"
#include "core/utility/NameGenerator.h"
#include "engine/animation/Animator.h"
#include "engine/base/Random.h"
#include "engine/navigation/NavAgent.h"
#include "openmap/balloon/PumpBalloon.h"

using namespace Engine;

namespace {

struct Span {
    float min;
    float max;

    float Draw() const { return Random::Range(min, max); }
};

// Seconds between taps, and the share of the player's base speed, by difficulty.
constexpr Span PunchPause[] = {{0.5f, 1.5f}, {0.3f, 1}, {0.2f, 0.5f}, {0.1f, 0.3f}};
constexpr Span StridePause[] = {{0.5f, 1}, {0.4f, 0.7f}, {0.2f, 0.4f}, {0.15f, 0.3f}, {0.1f, 0.2f}};
// Indexed by the same lvl_Difficult as StridePause, so the two tables need the same number of
// rows.
constexpr Span RaceSpeedShare[] = {{0.5f, 1}, {1 / 1.5f, 1.5f}, {1, 2}, {1.5f, 2.5f}, {2.5f, 3.5f}};
constexpr int FirstFastRunner = 3;
constexpr Span RaceSpeed{1.5f, 150};

constexpr Span FirstPunchPause{0.3f, 1.5f};
constexpr Span SlapPause{1, 2};
constexpr float StrongPushPause = 0.15f;
constexpr Span WeakPushPause{0.3f, 0.5f};
constexpr Span PumpPause{0.2f, 1.5f};
constexpr Span ArrivalPause{1, 2};

}  // namespace

void AiState::CreateModelLevel() {
    if (prefabsController) return SetParam();
    // The runners are the very people who were met in the matchmaking room.
    auto& met = Manager().idModelAis;
    // Each entry is removed as it is used, so no two runners take the same one; once the list is
    // empty, the level is random.
    if (brawnex->TypeMode == TypeMode::Run && Manager().isRunning && !met.empty()) {
        _level = met.front();
        met.erase(met.begin());
    } else {
        _level = VarnelExtensions::RandomIndex(Manager().DataHuman->dataHumanUps);
    }
    HumanState::CreateModelLevel();
}

void AiState::OnUpdate() {
    if (!isGym && !isSit) HumanState::OnUpdate();
}

void AiState::InitBoxing() {
    if (isInit) return;
    HumanState::InitBoxing();
    BeginAction(AiBoxingState);
    // The countdown lets him loose.
    gameActionId = GameActionId::None;
    timeAttack = FirstPunchPause.Draw();
    lvl_Difficult = Random::Range(0, int(std::size(PunchPause)));
    CreateModelLevel();
    SetOpponent();
    TakeBoxingCounts();
    // Must follow CreateModelLevel, since until then he may have no prefabsController.
    prefabsController->ShowGloves();
    isInit = true;
}

// A player left standing at exactly 0 is finished off by the rival's next blow, which ends his fighting; were the rival
// to stop instead, a player who did nothing more would stand there for ever.
void AiState::UpdateBoxing() {
    // Returning here also freezes timeAttack, so time spent in a combo does not count towards the
    // next punch.
    if (isDie || IsHitCombo || IsCombo || gameActionId != GameActionId::Boxing) return;
    if (Time::CountDownPast0(timeAttack)) {
        BoxingClick();
        timeAttack = PunchPause[lvl_Difficult].Draw();
    }
    if (humanOpponent->_hp == 0) isFinish = true;
}

void AiState::InitSlap() {
    if (isInit) return;
    HumanState::InitSlap();
    timeAttack = SlapPause.Draw();
    BeginAction(AiSlapState);
    CreateModelLevel();
    SetOpponent();
    TakeSlapCounts();
    animator->SetFloat(IDLE_TYPE, 1);
    isSlap = isInit = true;
}

void AiState::UpdateSlap() {
    // While isSlap is set, the countdown is not even evaluated, so his pause starts to run only
    // when the flag is cleared.
    if (isSlap || !Time::CountDownPast0(timeAttack)) return;
    timeAttack = SlapPause.Draw();
    SlapClick();
}

void AiState::InitRun() {
    if (isInit) return;
    HumanState::InitRun();
    BeginAction(AiRunState);
    // Half the runners come from rows 0 to 2 and half from rows 3 and 4, so each slow row has a
    // chance of about 17% and each fast one 25%.
    lvl_Difficult = RollPercent(50) ? Random::Range(0, FirstFastRunner)
                                    : Random::Range(FirstFastRunner, int(std::size(StridePause)));
    speedRunning = GetSpeedRun();
    CreateModelLevel();
    TakeStartingLine();
    isInit = true;
}

float AiState::GetSpeedRun() const {
    // With a base speed of 100, difficulty 2 gives 100 to 200, and the clamp then cuts anything
    // above 150.
    const float speed = brawnex->characterState->RaceBaseSpeed() * RaceSpeedShare[lvl_Difficult].Draw();
    return std::clamp(speed, RaceSpeed.min, RaceSpeed.max);
}

void AiState::UpdateRun() {
    HumanState::UpdateRun();
    // Only the tap waits for the timer; the base update above has to run on every call.
    if (!Time::CountDownPast0(timeAddSpeed)) return;
    timeAddSpeed = StridePause[lvl_Difficult].Draw();
    RunClick();
}

void AiState::InitSumo() {
    HumanState::InitSumo();
    BeginAction(AiSumoState);
    SetOpponent();
    SetParam();
    CountWin = Manager().DataMotion->COUNT_WIN;
}

void AiState::UpdateSumo() {
    if (Time::CountDownPast0(timeAiPush)) {
        ClickSumo();
        // A forceful wrestler taps at a fixed 0.15 s, nearly 7 times a second, against 2 to 3
        // times for the others.
        timeAiPush = isForce ? StrongPushPause : WeakPushPause.Draw();
    }
    HumanState::UpdateSumo();
}

void AiState::InitBalloon() {
    if (isInit) return;
    HumanState::InitBalloon();
    navMeshAgent = Get<NavAgent>();
    CreateModelLevel();
    fsmGameAction.AddState(AiPumpState);
    BeginAction(AiMatchingState);
    timeIdle = ArrivalPause.Draw();
    // Stored after CreateModelLevel has chosen _level, for the race to take up later.
    // CharacterState::InitBalloon may clear this list, so the player has to be set up before his
    // rivals.
    Manager().idModelAis.push_back(_level);
    _name = NameGenerator::GetName();
    isStop = isInit = true;
}

void AiState::UpdatePump() {
    if (isDie) return;
    if (Time::CountDownTo0(timeAutoClick)) {
        timeAutoClick = PumpPause.Draw();
        pumpBalloon->SetPump();
    }
    HumanState::UpdatePump();
}
