#pragma once

#include "engine/base/Math.h"

#include <cstdint>

namespace Engine {

/// A seeded stream of random numbers that is the same on every machine.
class Rng {
public:
    explicit Rng(std::uint64_t seed = 1);

    std::uint32_t Next();
    /// From `min` up to but not including `max`; an empty range gives `min`.
    int Range(int min, int max);
    /// From `min` to `max`, both included.
    float Range(float min, float max);
    float Value() { return Range(0.0f, 1.0f); }
    Vec3 InsideUnitSphere();

private:
    std::uint64_t state = 0;
};

/// The stream that the rules draw from. Scenery and effects use an Rng of their own, so that a change of
/// looks never changes play.
namespace Random {

void Seed(std::uint64_t seed);
/// The stream for what only moves on the screen, such as where a number rises, a coin flies or a bubble drifts. How
/// much of it is drawn, and when, may depend on the window's shape and on what covers the screen.
Rng& Looks();
int Range(int min, int max);
float Range(float min, float max);
float Value();
Vec3 InsideUnitSphere();

}  // namespace Random

}  // namespace Engine
