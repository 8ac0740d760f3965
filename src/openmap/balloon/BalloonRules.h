#pragma once

#include "engine/base/Math.h"
#include "openmap/LiftingStep.h"

#include <string>

// What the pieces of the balloon match agree on.

enum class TypeShowBuff {
    X2_Balloon,
    X2_SizeBalloon,
    Shield_Balloon,
    Slow,
    Lightning,
    Ice_Bound,
    SpeedVIP,
    Meteorite,
    NONE
};

namespace BalloonRules {

inline constexpr int Opponents = 5;
inline constexpr float PumpSeconds = 20;
inline constexpr float RevivedPumpSeconds = 10;
inline constexpr int BuffGems = 5;  ///< Paid with every buff and revive.
inline constexpr float FinishDistance = 5000;

/// Until his first win, the player can neither burst his balloon nor lose the race.
inline bool IsGuided() { return !IsDone(LiftingStep::WonBattle); }

/// The countdown before a start, in the nearest whole seconds (halves to the even one).
inline std::string StartingIn(float seconds) { return "Starting in " + std::to_string(Engine::RoundToInt(seconds)); }

}  // namespace BalloonRules
