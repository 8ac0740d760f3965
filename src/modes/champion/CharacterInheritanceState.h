#pragma once

#include "characters/AiState.h"
#include "characters/CharacterState.h"

/// The player of the two champion modes: twenty seconds of training that turn him into ever stronger champions,
/// ten of charging, and one blow.
class CharacterInheritanceState : public CharacterState {
public:
    static constexpr int TopLevelTrain = 5;  ///< The most transformations that the punch's score counts.

    int expLevel = 0;           ///< Gathered toward the next transformation.
    int expLevelMax = 0;        ///< The threshold of the present one.
    int levelTrain = 0;         ///< Transformations in this match.
    bool isCumulative = false;  ///< The punching champion's training runs.
    int countLv = 0;            ///< Experience for each repetition.
    int indexLevelModel = -1;   ///< Among DataHuman::prefabsSpecials; -1 is his own body.

    int LEVEL_TRAIN() const override { return std::min(levelTrain, TopLevelTrain); }

    void InitPunchingChampion() override;
    void InitKickChampion() override;
    void SetClick() override;
    void OnClick() override;
    /// Turns him into the next special model; `id` is the animator controller that it gets.
    void LevelChampionUpgrade(int id);
    /// Ends the training, and starts the power phase.
    void TrainDone();

protected:
    void Start() override;

private:
    /// What both set-ups share after their own first steps.
    void BeginChampion(const GameAction& action);
    void ReEquip();
    /// Takes the speed of his dumbbells.
    void TakeDumbbellSpeed();
    Engine::Routine DelayTrain();
};

/// Every computer-driven human of a champion scene: the rival at his machine, or the one who is kicked.
class AiInheritanceState : public AiState {
public:
    static constexpr float TIME_CUMULATIVE = 20;
    static constexpr float POWER_PUNCH = 0.005f;

    float powerPunch = 0;
    bool isCumulative = false;  ///< Nothing sets it: the rival stands by his machine.
    float timeCumulative = 0;
    float countLv = 0;

    void InitPunchingChampion() override;
    void InitKickChampion() override;
    void SetClick() override {}
    void OnUpdate() override;
    void UpdateBoxingGame();
};

/// The actions of the two champion modes: 19 is the punching champion's, 20 the kick champion's.
extern const GameAction CharacterBoxingGameState, AiBoxingGameState, AiPunchingRagdollState;
