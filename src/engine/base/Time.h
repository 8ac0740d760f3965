#pragma once

#include <cstdint>

/// Game time. Logic runs in fixed steps; the scale stretches what a step is worth.
namespace Engine::Time {

inline constexpr float Step = 1.0f / 60;

/// Game seconds that this step lasts. A change of scale takes effect with the next step.
float Delta();
constexpr float UnscaledDelta() { return Step; }
/// Run a timer down by this step's time and say whether it has gone off: `CountDownPast0` once it is below 0,
/// `CountDownTo0` already when it is at 0. A timer that starts at 0 goes off in the first step with either.
inline bool CountDownPast0(float& timer) { return (timer -= Delta()) < 0; }
inline bool CountDownTo0(float& timer) { return (timer -= Delta()) <= 0; }
/// Game seconds since the run began.
float Now();
/// Real seconds since the run began.
double UnscaledNow();
std::int64_t FrameCount();

float Scale();
void SetScale(float scale);
/// Holds game time still without touching the scale, as while something else has the screen.
void SetFrozen(bool frozen);

/// Begins the next step; the World calls it.
void Advance();

}  // namespace Engine::Time
