/*
 * Runs a human's current action through three optional hooks, and defines the actions themselves.
 * Each action is a shared constant without state, so one object can serve many humans at once;
 * what changes lives in the human passed to the hook. A human registers an action, then switches
 * by id: the old action's exit hook runs first, then the new one's enter hook, and its update hook
 * runs on each later update. The player's actions mostly work the screens, while the opponents'
 * touch only the human.
 */
#include "characters/GameAction.h"

#include "characters/AiState.h"
#include "characters/Surroundings.h"
#include "engine/animation/Animator.h"
#include "modes/slap/PowerATK.h"

using namespace Engine;

void FSMGameAction::Clear() {
    gameActions = {};
    gameActionId = GameActionId::None;
}

// OnExit runs while gameActionId still names the old action, and the id must change before OnEnter
// so that Run finds the new one. An OnExit hook must therefore not call ChangeState itself: the
// old id is still in place, and the same OnExit would run again without end.
void FSMGameAction::ChangeState(GameActionId id) {
    Run(&GameAction::OnExit);
    gameActionId = id;
    Run(&GameAction::OnEnter);
}

// Takes a pointer to one of the three hook members, so a single lookup serves enter, exit and
// update. An unregistered id and a null hook both end here quietly.
void FSMGameAction::Run(GameAction::Hook GameAction::*hook) {
    const GameAction* action = GetState(gameActionId);
    if (action && action->*hook) (action->*hook)(human);
}

namespace {

/// A hook that is one operation of the human, or one of the screen hub.
template <auto Operation> void Does(HumanState& human) { (human.*Operation)(); }
template <auto Operation> void Arranges(HumanState& /*human*/) { (Screens().*Operation)(); }

// The animator is tested because a human may have no model yet when his action changes.
void StopRunning(HumanState& human) {
    if (human.animator) human.animator->SetBool(HumanState::RUN_STATE, false);
}

template <bool WithMeter> void EnterFight(HumanState& /*human*/) {
    Screens().OnEnterBoxing();
    Manager().PowerATK->Show(WithMeter);
}

void ExitFight(HumanState& /*human*/) {
    Screens().OnExitBoxing();
    Manager().PowerATK->Show(false);
    Screens().ShowJoystick(false);
}

}  // namespace

// The extern declarations in the header give these constants external linkage; without them, const
// would keep each one local to this source file. Their static lifetime also meets AddState's
// demand that an action outlive the machine.
const GameAction CharacterLobbyState{
    .id = GameActionId::Lobby,
    .OnEnter = Arranges<&UiController::OnEnterLobby>,
    .OnExit =
        [](HumanState& human) {
            Screens().OnExitLobby();
            StopRunning(human);
        },
    .OnUpdate = Does<&HumanState::Movement>,
};

// Both hooks dereference the CharacterState they look up, so this action may be registered only on
// the player.
const GameAction CharacterGymState{
    .id = GameActionId::Gym,
    .OnEnter = [](HumanState& human) { human.Get<CharacterState>()->OnEnterGym(); },
    .OnExit =
        [](HumanState& human) {
            auto player = human.Get<CharacterState>();
            Screens().OnExitGym();
            player->OnExitGym();
            // Leaving the gym by any switch of action saves the progress, so callers need not do
            // it.
            player->SaveDataInfo();
        },
    .OnUpdate = Does<&HumanState::UpdateGymClick>,
};

// Slapping and boxing share the same screen hooks; only the template argument differs, showing
// PowerATK with true for a slap match and false for boxing.
const GameAction CharacterSlapState{GameActionId::Slap, EnterFight<true>, ExitFight, Does<&HumanState::UpdateSlap>};
const GameAction CharacterBoxingState{GameActionId::Boxing, EnterFight<false>, ExitFight,
                                      Does<&HumanState::UpdateBoxing>};
const GameAction CharacterRunState{GameActionId::Run, Arranges<&UiController::OnEnterRun>,
                                   Arranges<&UiController::OnExitRun>, Does<&HumanState::UpdateRun>};
const GameAction CharacterSumoState{GameActionId::Sumo, Arranges<&UiController::OnEnterSumo>, nullptr,
                                    Does<&HumanState::UpdateSumo>};
const GameAction CharacterTakePhotoState{GameActionId::Take_Photo, Arranges<&UiController::OnEnterTakePhoto>,
                                         Arranges<&UiController::OnExitTakePhoto>};
const GameAction CharacterPunchingRagdollState{GameActionId::Kick_Champion,
                                               Arranges<&UiController::OnEnterKickChampion>,
                                               Arranges<&UiController::OnExitKickChampion>};

// Unlike the opponents' version, leaving this action does not stop the running animation; the
// player's pump action does that as it begins.
const GameAction CharacterMatchingState{
    .id = GameActionId::Balloon_Matching,
    .OnEnter =
        [](HumanState& human) {
            Screens().OnEnterMatching();
            human.isMove = true;
        },
    .OnExit =
        [](HumanState& human) {
            Screens().OnExitMatching();
            human.isMove = false;
        },
    .OnUpdate = Does<&HumanState::Movement>,
};

const GameAction CharacterPumpState{
    .id = GameActionId::Balloon_Pump,
    .OnEnter =
        [](HumanState& human) {
            Screens().OnEnterPump();
            StopRunning(human);
            // Clears whatever heading he walked in with. InitBalloonPump sets the yaw down the
            // course after this hook, so the switch of action has to come before the placing.
            human.Owner().SetLocalRotation(NoRotation);
        },
    .OnUpdate = Does<&HumanState::UpdatePump>,
};

const GameAction AiSlapState{.id = GameActionId::Slap, .OnUpdate = Does<&HumanState::UpdateSlap>};
const GameAction AiBoxingState{.id = GameActionId::Boxing, .OnUpdate = Does<&HumanState::UpdateBoxing>};
const GameAction AiRunState{.id = GameActionId::Run, .OnUpdate = Does<&HumanState::UpdateRun>};
const GameAction AiSumoState{.id = GameActionId::Sumo, .OnUpdate = Does<&HumanState::UpdateSumo>};
const GameAction AiGirlState{.id = GameActionId::Ai_Girl, .OnUpdate = Does<&HumanState::Movement>};

const GameAction AiMatchingState{
    .id = GameActionId::Balloon_Matching,
    .OnEnter = [](HumanState& human) { human.isMove = true; },
    .OnExit =
        [](HumanState& human) {
            human.isMove = false;
            StopRunning(human);
        },
    .OnUpdate = Does<&HumanState::Movement>,
};

const GameAction AiPumpState{
    .id = GameActionId::Balloon_Pump,
    .OnEnter =
        [](HumanState& human) {
            human.isMove = false;
            // An AiState is required here, as the result of the lookup is used unchecked.
            human.Get<AiState>()->ParkAgent();
            human.Owner().SetLocalRotation(NoRotation);
        },
    .OnUpdate = Does<&HumanState::UpdatePump>,
};
