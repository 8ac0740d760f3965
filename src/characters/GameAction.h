#pragma once

#include "core/data/Types.h"

#include <array>

class HumanState;

inline constexpr std::array GymMachines{GameActionId::Gym_Dumbbell, GameActionId::Gym_Barbell,
                                        GameActionId::Gym_Treadmill};

constexpr bool IsGymMachine(GameActionId id) {
    return id >= GameActionId::Gym_Dumbbell && id <= GameActionId::Gym_Treadmill;
}

/// One thing that a human can be doing. It holds no state, so all humans share the same few.
struct GameAction {
    using Hook = void (*)(HumanState& human);

    GameActionId id;
    Hook OnEnter = nullptr;
    Hook OnExit = nullptr;
    Hook OnUpdate = nullptr;
};

/// A human's own state machine. It switches only by id, and an id without an action, such as None, leaves the
/// human doing nothing.
class FSMGameAction {
public:
    explicit FSMGameAction(HumanState& human) : human(human) {}

    /// Back to no actions and None, without running any hook.
    void Clear();
    /// Replaces the action of the same id. It must outlive the machine.
    void AddState(const GameAction& action) { gameActions[std::size_t(action.id)] = &action; }
    const GameAction* GetState(GameActionId id) const { return gameActions[std::size_t(id)]; }
    /// Switching to the current id leaves it and enters it again.
    void ChangeState(GameActionId id);
    void OnUpdate() { Run(&GameAction::OnUpdate); }
    GameActionId ID_STATE() const { return gameActionId; }

private:
    void Run(GameAction::Hook GameAction::*hook);

    HumanState& human;
    std::array<const GameAction*, GameActionCount> gameActions{};
    GameActionId gameActionId = GameActionId::None;
};

// The player's actions arrange the screens as they begin and end.
extern const GameAction CharacterLobbyState, CharacterGymState, CharacterSlapState, CharacterBoxingState,
    CharacterRunState, CharacterTakePhotoState, CharacterMatchingState, CharacterPumpState, CharacterSumoState,
    CharacterPunchingRagdollState;
extern const GameAction AiSlapState, AiBoxingState, AiRunState, AiMatchingState, AiPumpState, AiGirlState, AiSumoState;
