#pragma once

#include "characters/HumanState.h"
#include "engine/animation/Animator.h"
#include "engine/tween/Tween.h"

/// What the two of a date do alike.
namespace DateMoves {

inline constexpr float WalkInSeconds = 3;
inline constexpr float StepCloserSeconds = 1;

// The animator layers of the gestures.
inline constexpr int PianoLayer = 1;
inline constexpr int GirlEmbraceLayer = 1;
inline constexpr int ByeLayer = 2;
inline constexpr int BoyEmbraceLayer = 3;

/// Walks at an even pace; `arrived`, if any, runs unless the human is gone by then.
inline void Walk(HumanState& human, Engine::ObjectRef to, float seconds, std::function<void()> arrived = {}) {
    human.animator->SetBool(HumanState::WALK_STATE, true);
    Engine::Tweens::Move(&human, to->Position(), seconds)
        .SetEase(Engine::Ease::Linear)
        .OnComplete(&human, [animator = human.animator, arrived] {
            animator->SetBool(HumanState::WALK_STATE, false);
            if (arrived) arrived();
        });
}

inline void Gesture(HumanState& human, int layer, const char* trigger) {
    human.animator->SetLayerWeight(layer, 1);
    human.animator->SetTrigger(trigger);
}

}  // namespace DateMoves
