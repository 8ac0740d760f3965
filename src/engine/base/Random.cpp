/*
 * Produces repeatable random numbers and keeps two streams per run, one behind the Random
 * functions and one behind Looks. Values are all drawn through Next, so the number and order of
 * draws decide what follows.
 */
#include "engine/base/Random.h"

#include "engine/base/Run.h"

namespace Engine {

Rng::Rng(std::uint64_t seed) : state(seed) {}

// SplitMix64. The standard distributions differ between libraries, and a seed must mean one game everywhere.
std::uint32_t Rng::Next() {
    std::uint64_t mixed = state += 0x9e3779b97f4a7c15;
    mixed = (mixed ^ mixed >> 30) * 0xbf58476d1ce4e5b9;
    mixed = (mixed ^ mixed >> 27) * 0x94d049bb133111eb;
    return std::uint32_t((mixed ^ mixed >> 31) >> 32);
}

int Rng::Range(int min, int max) {
    // Returns without drawing, so an empty range leaves the stream where it was.
    if (max <= min) return min;
    // Widened first, because max - min can overflow an int.
    const auto span = std::uint64_t(std::int64_t(max) - min);
    // The top half of the product scales the draw into [0, span): 0x80000000 with a span of 6
    // gives 3.
    return int(min + std::int64_t(Next() * span >> 32));
}

float Rng::Range(float min, float max) { return float(min + (double(max) - min) * (Next() / double(UINT32_MAX))); }

Vec3 Rng::InsideUnitSphere() {
    // Points of the cube outside the sphere are thrown away, which keeps the rest evenly spread;
    // each try costs three draws.
    for (;;) {
        const Vec3 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (glm::dot(point, point) <= 1) return point;
    }
}

namespace {

// A type of its own gives PerRun a second stream, which Seed() does not reset.
struct LooksRng : Rng {};

}  // namespace

void Random::Seed(std::uint64_t seed) { PerRun<Rng>() = Rng(seed); }
Rng& Random::Looks() { return PerRun<LooksRng>(); }
int Random::Range(int min, int max) { return PerRun<Rng>().Range(min, max); }
float Random::Range(float min, float max) { return PerRun<Rng>().Range(min, max); }
float Random::Value() { return PerRun<Rng>().Value(); }
Vec3 Random::InsideUnitSphere() { return PerRun<Rng>().InsideUnitSphere(); }

}  // namespace Engine
