#pragma once

#include "content/scenes/Master.h"

/// The running race: a stadium whose six lanes run from the start at the origin toward -z.
namespace Content::Stadium {

inline constexpr int Lanes = 6;
inline constexpr float LaneWidth = 1.5f;
inline constexpr float RaceLength = 100;  ///< From the start line to the finish.

constexpr float LaneX(int lane) { return (float(lane) - float(Lanes - 1) / 2) * LaneWidth; }

/// The stadium, its finish line and the race's HUD.
void AddRunningRace(const Master& master);
/// The runners, their places at the start and the shots that watch them.
void BuildRaceScene(Engine::ObjectRef root);

}  // namespace Content::Stadium
