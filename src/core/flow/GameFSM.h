#pragma once

#include "core/base/FSM.h"
#include "engine/base/Event.h"

class GameManager;

enum class GameState { LOBBY, IN_GAME, END_GAME, PRACTICE };

/// What every game state does: it announces itself, and drives the level's mode each frame.
class VarnelFSMAction : public FSMAction {
public:
    Engine::Event<> Entered;
    Engine::Event<> Exited;

    VarnelFSMAction(GameManager& game, FSMState* owner);

    void OnEnter() override { Entered(); }
    void OnUpdate() override;
    void OnExit() override { Exited(); }

protected:
    GameManager& game;
};

/// Sets the level's mode up.
class LobbyAction final : public VarnelFSMAction {
public:
    using VarnelFSMAction::VarnelFSMAction;
    void OnEnter() override;
};

class InGameAction final : public VarnelFSMAction {
public:
    using VarnelFSMAction::VarnelFSMAction;
    void OnEnter() override;
};

/// Shows and reports the level's result.
class EndgameAction final : public VarnelFSMAction {
public:
    using VarnelFSMAction::VarnelFSMAction;
    void OnEnter() override;
    void OnExit() override;
};

/// The states of the game as a whole. It has none until the first level registers.
class GameFSM : public FSM {
public:
    GameState CurrentGameState = GameState::LOBBY;  ///< The last one asked for.

    explicit GameFSM(GameManager& game);

    /// Leaves and enters again when it is the current state.
    void ChangeState(GameState state);

private:
    LobbyAction lobbyGameAction;
    InGameAction inGameAction;
    EndgameAction endGameAction;
};
