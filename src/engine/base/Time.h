#pragma once

#include <cstdint>

/// Game time. Logic runs in fixed steps; the scale stretches what a step is worth.
namespace Engine::Time {

inline constexpr float Step = 1.0f / 60;

/// Game seconds that this step lasts. A change of scale takes effect with the next step.
float Delta();
constexpr float UnscaledDelta() { return Step; }
/// Runs a timer down by this step's time; true once it is below 0.
inline bool CountDown(float& timer) { return (timer -= Delta()) < 0; }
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
