/*
 * Holds what every mode needs of a human: set-up, the switch of action, hit points and pairing
 * with an opponent. The Init methods go through BeginSetUp, which empties the state machine and
 * finds the mode manager; actions are added after that. SetOpponent relies on both results,
 * brawnex and isCharacter, so it must come later.
 */
#include "characters/HumanState.h"

#include "characters/AiState.h"
#include "characters/BuffController.h"
#include "characters/Surroundings.h"
#include "characters/model/PrefabsController.h"
#include "engine/animation/Animator.h"
#include "engine/base/Random.h"
#include "meta/lobby/UiComeback.h"
#include "modes/match/UiPvp.h"
#include "openmap/balloon/PumpBalloon.h"

using namespace Engine;

// The leading :: names the class, which the member of the same name would otherwise hide.
void HumanState::Awake() { BuffController = Owner().GetOrAdd<::BuffController>(); }

void HumanState::Start() {
    Screens().UiComeback->Show(true);
    IsInheritance = false;
}

void HumanState::BeginSetUp() {
    // No OnExit hook runs here, so an action still in progress is dropped without its clean-up.
    fsmGameAction.Clear();
    brawnex = BrawnexManager::Current();
    isCharacter = bool(Get<CharacterState>());
}

void HumanState::BeginAction(const GameAction& action) {
    fsmGameAction.AddState(action);
    // The action must be registered first, or its OnEnter would not be found. OnEnter still sees
    // the old gameActionId, and anything it writes there is overwritten by the next line.
    fsmGameAction.ChangeState(action.id);
    gameActionId = action.id;
}

void HumanState::InitLobby() {
    if (!isInit) BeginSetUp();
}

// There is no isInit guard, so each call empties the machine and the actions must be added again.
void HumanState::InitIdle() { BeginSetUp(); }

void HumanState::InitBoxing() {
    if (!isInit) BeginSetUp();
}

void HumanState::InitSlap() { BeginSetUp(); }

void HumanState::InitRun() { BeginSetUp(); }

void HumanState::InitSumo() {
    if (!isInit) BeginSetUp();
}

void HumanState::InitBalloon() {
    if (isInit) return;
    BeginSetUp();
    pumpBalloon = Get<PumpBalloon>();
}

void HumanState::InitTakePhoto() {
    if (isInit) return;
    BeginSetUp();
    BeginAction(CharacterTakePhotoState);
    isInit = true;
}

void HumanState::OnUpdate() {
    fsmGameAction.OnUpdate();
    UpdateChangeFace();
}

// With 5 points left, a change of -5 leaves him standing at 0, while -6 gives -1, which is stored
// as 0 and sets isDie. A maximum of 0 means no upper limit, and healing does not clear isDie.
void HumanState::ChangeHP(int change) {
    _hp += change;
    if (_hp < 0) {
        _hp = 0;
        isDie = true;
    } else if (_hpMax > 0) {
        _hp = std::min(_hp, _hpMax);
    }
}

void HumanState::SetOpponent() {
    if (!isCharacter) {
        // The hub's demonstration fighters have been given each other.
        if (brawnex->TypeMode != TypeMode::Lobby) humanOpponent = brawnex->characterState;
        return;
    }
    humanOpponent = brawnex->aiStates.at(0);
    humanOpponent->humanOpponent = this;
    // The kick champion's rival is chosen by no screen, and brings his own body.
    if (brawnex->TypeMode == TypeMode::Kick_Champion) return;

    const Opponent& record = Manager().opponent;
    HumanState& rival = *humanOpponent;
    rival._hp = rival._hpMax = record.hp;
    rival._atk = record.atk;
    rival._name = record.name;
    rival.prefabsController = record.objPrefabs.Instantiate(rival.posCreateModel)->GetInChildren<PrefabsController>();
    Screens().UiPvp->SetUiPvp(_name, rival._name, _hpMax, rival._hp, icon, record.icon);
}

void HumanState::PlayVariant(const char* trigger, const char* variant, int count) {
    // The variant is set before the trigger so that the transition it starts reads the new value.
    animator->SetInt(variant, Random::Range(0, count));
    animator->SetTrigger(trigger);
}
