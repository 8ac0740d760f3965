#pragma once

#include <array>

#include "engine/physics/Collider.h"

class BrawnexManager;
class HumanState;

/// The finish line of the running race. It counts colliders that are tagged "Human" and lie on or below a runner.
class RacingCheckPoint final : public Engine::Component, public Engine::ITriggerHandler {
public:
    std::array<Engine::Ref<HumanState>, 6> humanStates;  ///< By place.

    /// The clock has run out: the places still open go by distance run.
    void CheckRank();
    /// For the player, leads to the screen of his result; `place` counts from 0.
    void SetEndGame(Engine::Ref<HumanState> humanState, int place);

private:
    void OnEnable() override;
    void OnTriggerEnter(Engine::Collider& other) override;
    bool HasPlace(Engine::Ref<HumanState> runner) const;
    void TurnAndPose(Engine::Ref<HumanState> runner, int place);

    Engine::Ref<BrawnexManager> brawnex;
    int CountWin = 0, CountLose = 0;
};
