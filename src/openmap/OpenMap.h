#pragma once

#include "characters/Surroundings.h"
#include "openmap/BalloonRacingController.h"
#include "openmap/LiftingStep.h"

// Short names for the rules of the park and the plaza. For source files only.

inline BalloonRacingController& OpenMap() { return *BalloonRacingController::Current(); }

/// Comes on top of whatever a video is watched for.
inline constexpr int VideoBonusGems = 5;
