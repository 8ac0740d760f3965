/*
 * Maps linear progress to eased progress. One "in" curve per family is enough, as Evaluate derives
 * the "out" and "in-out" forms from it by mirroring.
 */
#include "engine/tween/Ease.h"

#include "engine/base/Math.h"

#include <cmath>

namespace Engine {

namespace {

// Four parabolas that meet at height 1. For t = 0.5, x is 1.375, which falls in the second arc:
// 0.75 + 0.125² = 0.765625.
float BounceOut(float t) {
    struct Arc {
        float end, middle, floor;
    };
    constexpr float Span = 2.75f;
    constexpr Arc Arcs[] = {{1, 0, 0}, {2, 1.5f, 0.75f}, {2.5f, 2.25f, 0.9375f}, {Span, 2.625f, 0.984375f}};
    const float x = t * Span;
    for (const Arc& arc : Arcs)
        if (x < arc.end) return arc.floor + (x - arc.middle) * (x - arc.middle);
    return 1;
}

// Makes the "back" curve dip to about -0.1 before it rises, so eased values can leave the range 0
// to 1.
constexpr float Overshoot = 1.70158f;

/// The "in" form of each family, in the order of the enumeration; the other two forms mirror it.
constexpr float (*Families[])(float) = {
    [](float t) { return 1 - std::cos(t * Pi / 2); },
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return t * t * t * t; },
    [](float t) { return t * t * t * t * t; },
    [](float t) { return std::exp2(10 * (t - 1)); },
    [](float t) { return 1 - std::sqrt(1 - t * t); },
    [](float t) { return t * t * ((Overshoot + 1) * t - Overshoot); },
    [](float t) { return -std::exp2(10 * (t - 1)) * std::sin((t * 10 - 10.75f) * 2 * Pi / 3); },
    [](float t) { return 1 - BounceOut(1 - t); },
};

}  // namespace

// The enumeration must keep its groups of three in the order of Families. InOutQuad has index 5: 5
// / 3 picks family 1 and 5 % 3 the mirrored form, which at 0.75 gives 1 - 0.5² / 2 = 0.875.
float Evaluate(Ease ease, float t) {
    // The ends are answered here because a formula may miss them: the exponential one gives 2^-10
    // at 0.
    if (ease == Ease::Linear || t <= 0 || t >= 1) return Clamp01(t);
    const int index = int(ease) - int(Ease::InSine);
    const auto in = Families[index / 3];
    switch (index % 3) {
    case 0: return in(t);
    case 1: return 1 - in(1 - t);
    default: return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
    }
}

}  // namespace Engine
