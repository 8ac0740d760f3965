#pragma once

#include "characters/HumanState.h"
#include "core/data/LookData.h"

namespace Engine {
class NavAgent;
}

/// A human whose taps come from timers: an opponent in a match, or an extra who brings a hub to life.
/// One whose scene gives him a `prefabsController` keeps that body; the others get a random growth stage.
class AiState : public HumanState {
public:
    // Opponents (AiState.cpp).
    float timeAiPush = 0;   ///< Until his next sumo push.
    int lvl_Difficult = 0;  ///< How fast he punches or, in the race, taps: 0 is the slowest.

    void InitBoxing() override;
    void InitSlap() override;
    void InitRun() override;
    void InitBalloon() override;
    void InitSumo() override;
    void CreateModelLevel() override;
    void OnUpdate() override;
    void UpdateBoxing() override;
    void UpdateSlap() override;
    void UpdateRun() override;
    void UpdateSumo() override;
    void UpdatePump() override;

    // Extras (hub/AiExtras.cpp). The scene sets one role.
    bool isIdleBoxing = false, isIdleSlap = false;
    bool isGym = false, isSit = false;
    bool isWalkGym = false, isWalkPark = false;
    bool isLiftingDumbbell = false, isLiftingBarbell = false, isLiftingTreadmill = false;
    bool isIdlePump = false;
    Engine::ObjectRef objHandPump;  ///< The idle pumper's handle, which follows objHand.
    Engine::ObjectRef objHand;
    Engine::Ref<Engine::MeshRenderer> skinBalloon;
    ::ItemGirl ItemGirl;  ///< How she looks, for the date.
    Engine::Ref<Engine::NavAgent> navMeshAgent;

    void InitIdle() override;
    void InitCheer();
    void Movement() override;
    /// The player has begun, or ended, a talk.
    void OnInteract(bool isTalking);
    /// Gets a floored demonstration boxer up again.
    void OnStandUp();
    /// Takes him off the navigation mesh for good.
    void ParkAgent();

protected:
    float timeAutoClick = 0;

private:
    float GetSpeedRun() const;

    void Update() override;
    void InitLifter();
    void InitPumper();
    void UpdateLifter();
    void Stroll();
    void MillAbout();
    void ChooseMatchingPoint();
    void Halt(const char* gait, float seconds);

    float timeAttack = 0;
    float timeAddSpeed = 0;

    bool isInteract = false;
    bool isStop = false;
    bool isOther = false;  ///< Changes his mind before he gets there.
    float timeIdle = 0;
    float timeChangeDir = 0;
    Engine::Vec3 pointTarget{0};
    float timeStandUp = 0;
    bool isLiftingSpeedMaster = false;
    float timeLifting = 0;
    float timeChangeSpeed = 0;
};
