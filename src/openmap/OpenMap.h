#pragma once

#include "characters/Surroundings.h"
#include "openmap/BalloonRacingController.h"

// Short names for the rules of the park and the plaza. For source files only.

/// The saved steps of the lifting tutorial; their numbers are part of the save format.
enum class LiftingStep {
    Lifted = 0,
    Sold = 1,
    Bought = 2,
    TookDoubleHand = 3,
    OpenedUpgrades = 4,
    DrewGacha = 5,
    ClosedUpgrades = 6,
    EnteredZone = 9,
    TookRaceBuff = 10,
    EnteredBattle = 11,
    Pumped = 12,
    WonBattle = 13,
    Challenged = 14,
};

inline bool IsDone(LiftingStep step) { return PlayerDataManager::IsIdTutLifting(int(step)); }
inline void MarkDone(LiftingStep step) { PlayerDataManager::SetIdTutLifting(int(step)); }

inline BalloonRacingController& OpenMap() { return *BalloonRacingController::Current(); }

/// Comes on top of whatever a video is watched for.
inline constexpr int VideoBonusGems = 5;
