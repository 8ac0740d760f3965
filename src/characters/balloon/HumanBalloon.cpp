/*
 * Sets the pace of the pumping animation and ends the walk to the balloon race, where
 * UpdateMovePosRacing works while IsMoveRacing is set and clears it on arrival.
 */
#include "characters/BrawnexManager.h"
#include "characters/HumanState.h"
#include "characters/Surroundings.h"
#include "core/data/GymData.h"
#include "engine/animation/Animator.h"
#include "openmap/balloon/PumpBalloon.h"

using namespace Engine;

void HumanState::UpdatePump() { pumpBalloon->UpdatePump(); }

void HumanState::SetSpeedPump() {
    constexpr int SpeedLevels = 51;
    ChangeSpeedPump(Manager().DataUpgrade->GetLiftingSpeed().value.at(Random::Range(0, SpeedLevels)));
}

void HumanState::ChangeSpeedPump(float value) {
    constexpr float UsualSeconds = 0.483f;
    // A shorter time plays faster: 0.483 gives a speed of 1 and 0.2415 gives 2, so the value must
    // not be 0.
    animator->SetFloat("SpeedPump", UsualSeconds / value);
}

bool HumanState::IsAtPosRacing() const {
    constexpr float Arrival = 0.00001f;
    return glm::distance(Position(), PosRacing.pos->Position()) < Arrival;
}

void HumanState::UpdateMovePosRacing() {
    if (!IsMoveRacing) return;
    if (isCharacter) brawnex->UpdateDollytrack();
    if (!IsAtPosRacing()) return;
    animator->SetBool(WALK_STATE, false);
    IsMoveRacing = false;
}
