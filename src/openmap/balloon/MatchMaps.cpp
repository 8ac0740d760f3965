#include "openmap/BalloonRacingController.h"

// TODO(balloons): the set-ups of the matchmaking room and the race.
void BalloonRacingController::InitMapMatching() {}
void BalloonRacingController::InitMapRacing() {}
