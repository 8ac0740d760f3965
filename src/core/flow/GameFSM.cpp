/*
 * Runs the game's lobby, play and result states, each through one action that does its work on
 * entering or leaving. ChangeState starts a state by its GameState number, and the actions then
 * drive BrawnexManager, LevelManager, the sounds and the result screens. The base OnEnter and
 * OnExit raise the Entered and Exited events, so the overrides call them too.
 */
#include "core/flow/GameFSM.h"

#include "characters/BrawnexManager.h"
#include "core/flow/GameManager.h"
#include "core/flow/LevelManager.h"
#include "core/sound/SoundManager.h"
#include "core/ui/UiController.h"
#include "core/utility/PrefabStorage.h"
#include "engine/base/Log.h"
#include "meta/result/UiLose.h"
#include "modes/result/UiGymLose.h"
#include "modes/result/UiGymWin.h"
#include "services/analytics/Analytics.h"

using namespace Engine;

VarnelFSMAction::VarnelFSMAction(GameManager& game, FSMState* owner) : FSMAction(owner), game(game) {
    owner->AddAction(*this);
}

void VarnelFSMAction::OnUpdate() {
    // None of the three actions overrides this, so the mode goes on being updated behind the
    // result screen too.
    if (Ref<BrawnexManager> brawnex = BrawnexManager::Current()) brawnex->OnUpdate();
}

void LobbyAction::OnEnter() {
    Log::Info("OnEnter Lobby");
    VarnelFSMAction::OnEnter();
    if (Ref<BrawnexManager> brawnex = BrawnexManager::Current()) brawnex->OnEnter();
}

void InGameAction::OnEnter() {
    VarnelFSMAction::OnEnter();
    if (auto level = LevelManager::Instance()) level->StartLevel();
}

void EndgameAction::OnEnter() {
    VarnelFSMAction::OnEnter();
    const Ref<LevelManager> level = LevelManager::Instance();
    if (!level) return;
    SoundManager& sound = *SoundManager::Instance();
    UiController& ui = *game.uiController;

    bool isBalloon = game.CurrentMode() == TypeMode::Balloon;
    if (isBalloon) {
        sound.StopSound(GameSound::BGM);
        sound.StopFootStep();
    }
    Log::Info(fmt::format("CurrentLevel_{}", game.CurrentLevel()));

    LevelResult result = level->Result;
    // Any result but Win is handled as a loss, NotDecided included.
    if (result == LevelResult::Win) {
        Analytics::LogEndGameWin(game.CurrentLevel());
        ui.UiGymWin->Show(true);
    } else {
        Analytics::LogEndGameLose(game.CurrentLevel());
        // A balloon loss has a screen of its own, while a balloon win shares the gym's.
        if (isBalloon)
            ui.UiLose->Show(true);
        else
            ui.UiGymLose->Show(true);
    }
    ui.ShowJoystick(false);
    sound.StopFxSoundOther();
    sound.PlayFxSound(result);
}

void EndgameAction::OnExit() {
    VarnelFSMAction::OnExit();
    SoundManager::Instance()->StopFxSound();
    PrefabStorage::Instance()->fxWinPrefab->SetActive(false);
}

// The FSM base is built before these members, so AddState can be called while they are set up.
GameFSM::GameFSM(GameManager& game)
    : FSM("Game FSM"),
      lobbyGameAction(game, AddState(int(GameState::LOBBY))),
      inGameAction(game, AddState(int(GameState::IN_GAME))),
      endGameAction(game, AddState(int(GameState::END_GAME))) {}

void GameFSM::ChangeState(GameState state) {
    // Set before Start, so code that runs on entering the state already reads the new value.
    // PRACTICE is recorded too, but has no state to start.
    CurrentGameState = state;
    if (state == GameState::PRACTICE) return Log::Error("PRACTICE has not been set up.");
    Start(int(state));
}
