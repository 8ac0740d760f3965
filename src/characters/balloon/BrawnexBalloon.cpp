#include "characters/BrawnexManager.h"
#include "characters/HumanState.h"

// TODO(balloon): the matchmaking room, the pump phase, the walk and the race.
void BrawnexManager::Balloon() {
    IsInGame = true;
    SetUpCast(&HumanState::InitBalloon);
}
