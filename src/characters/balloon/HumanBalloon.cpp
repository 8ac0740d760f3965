#include "characters/HumanState.h"
#include "openmap/balloon/PumpBalloon.h"

void HumanState::UpdatePump() { pumpBalloon->UpdatePump(); }

// TODO(balloon): the walk to the start of the race, and the pump's speed.
void HumanState::UpdateMovePosRacing() {}
