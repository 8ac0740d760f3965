#pragma once

#include "core/save/PlayerDataManager.h"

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
    Boosted = 10,
    EnteredBattle = 11,
    Pumped = 12,
    WonBattle = 13,
    Challenged = 14,
};

inline bool IsDone(LiftingStep step) { return PlayerDataManager::IsIdTutLifting(int(step)); }
inline void MarkDone(LiftingStep step) { PlayerDataManager::SetIdTutLifting(int(step)); }
