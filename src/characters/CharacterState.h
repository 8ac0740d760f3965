#pragma once

#include "characters/HumanState.h"
#include "engine/physics/Collider.h"

/// The player: he walks the hubs, trains, grows, and carries his progress into every match.
class CharacterState : public HumanState, public Engine::ITriggerHandler {
public:
    static constexpr int LEVEL_UNLOCK_ISLAND = 3;  ///< Counted from 0.

    /// The player of the loaded level scene; empty where there is none.
    static Engine::Ref<CharacterState> Current();

    // Entering a mode, and the tap (CharacterState.cpp).
    int indexHat = -1;

    void InitLobby() override;
    void InitIdle() override;
    void InitBoxing() override;
    void InitSlap() override;
    void InitRun() override;
    void InitTakePhoto() override;
    void InitBalloon() override;
    void InitSumo() override;
    void OnUpdate() override;
    /// One tap of the big button, whatever it means at present.
    virtual void OnClick();
    void CreateModelLevel() override;
    void ChangeHat(int index);
    void CreateHumanPose();

    // Progress (gym/CharacterProgress.cpp).
    int _exp = 0;
    int _expMax = 0;
    int _expUp = 0;   ///< Experience for each repetition.
    int _coinUp = 0;  ///< Coins for each repetition.
    bool isMaxLevel = false;

    /// The wallet's balances.
    static std::int64_t COIN();
    static int GEM();
    /// Stores the experience, and levels up once if it is enough.
    void SetEXP(std::int64_t exp);
    bool CheckLevel() const { return _exp >= _expMax; }
    void LevelUpgrade();
    /// The mode that opens at the present level, or Lobby.
    TypeMode TYPE_MODE_UNLOCK() const;
    /// Loads the progress.
    void SetInfoHuman();
    bool HasLoadedProgress() const { return hasLoadedProgress; }
    /// Works the stats out from the machines' levels.
    void UpdateParam();
    /// Does nothing until the progress has been loaded.
    void SaveDataInfo();
    /// Doubles the hit points for this match only.
    void SetX2HP();

    // Training (gym/CharacterTraining.cpp).
    bool isOpenZone = false;  ///< From stepping into a machine's zone until he has walked out again.

    std::int64_t CoinsPerRepetition() const;
    void SetClick() override;
    void UpdateGymClick() override;
    /// The speed that a tap gives, without its sound or sparkle.
    void SetSpeedClick();
    void ChangeAniDumbbel();
    void ChangeAniLifting();
    /// Start the walks to and from the machine.
    void OnEnterGym();
    void OnExitGym();

    // Walking the hub (hub/CharacterWalk.cpp).
    float speedMove = 5;
    bool isInteract = false;        ///< Talking to a host.
    bool IsUiShowInteract = false;  ///< A screen covers the hub.

    void Movement() override;
    void OnInteract(Engine::Collider& other);
    void OnExitNpc();

    // Matches (beside HumanState's rules for each).
    void UpdateBoxing() override;
    void UpdateSlap() override;
    /// The champions' final blows.
    void ActionPunch();
    void ActionKick();
    /// The punch meets the machine.
    void LandPunch();
    /// How often a champion has transformed in this match.
    virtual int LEVEL_TRAIN() const { return 0; }

protected:
    /// His name, progress and body.
    void LoadCharacter();

private:
    enum class GymWalk { None, In, Turning, Out };

    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;

    void StartHubTutorial();
    void GainExp(std::int64_t gain);
    void ShowStats() const;
    void ShowLevel() const;

    void TapMachine();
    void EnterMachine(GameActionId machine);
    void BeginGymWalk(GymWalk walk);
    void UpdateGymWalk();
    void OpenMachine();
    /// Puts the model into the machine's exercise, with its weight.
    void TakeUpExercise();
    void ExitGym();

    bool CanTalkToGirl() const;
    void UpdateHubTimers();
    void PointToGym();

    int ChampionStrength() const;

    bool hasLoadedProgress = false;
    int hpLent = 0;  ///< The part of _hpMax that a tried skin added.

    int typeDumbbel = 0;
    int typeLifting = 0;
    GymWalk gymWalk = GymWalk::None;
    float walkTimer = 0;
    Engine::Vec3 startPosition{0};
    Engine::Vec3 posMoveInGym{0};
    Engine::Vec3 posMoveOutGym{0};
    Engine::Quat startRotation = Engine::NoRotation;
    Engine::Quat rotateInGym = Engine::NoRotation;

    float turnSmooth = 0;
    bool isCooldownInteractGirl = false;
    float timeCooldownInteract = 0;
    bool isNavigation = false;  ///< The reminder's guide to the gym is showing.
    float timeTutMoveToGym = 0;
    bool isTutMoveToGym = false;

    bool isWaitFinish = false;
    float timeFinish = 0;
};
