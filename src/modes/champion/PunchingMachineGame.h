#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Label.h"

/// The punching champion's score machine: struck by the last punch, it counts up to the score and ends the match.
class PunchingMachineGame : public Engine::Component {
public:
    static constexpr float MaxScore = 9999;

    Engine::Ref<Engine::Label> txtScore;
    float score = 0;
    Engine::ObjectRef objBox;  ///< Swings back on the hit.
    bool isStart = false;
    float target = 0;
    float speed = 5;
    float duration = 5;
    float time = 0;
    int scoreTmp = 0;  ///< The count at the last tick.
    float timeDelaySound = 0;

    /// Where the count stopped: a little short of the score.
    int SCORE() const { return int(score); }
    void Punch();
    void SetScore(int targetScore, float seconds);

private:
    void OnEnable() override;
    void Update() override;
    Engine::Routine EndGame();
};
