/*
 * Turns waypoints into a chain of straight pieces and answers queries by the distance walked along
 * it. The constructor fills `samples` and `distances` in step, so that each sample has its running
 * length; the queries rely on equal sizes and on lengths that never fall. A smooth curve gets 16
 * pieces per span, a straight one a single piece.
 */
#include "engine/base/Curve.h"

#include <algorithm>

namespace Engine {

namespace {

constexpr int SmoothSamples = 16;

// Passes through `from` at t = 0 and `to` at t = 1; the outer two points only shape the slope
// there.
Vec3 CatmullRom(Vec3 before, Vec3 from, Vec3 to, Vec3 after, float t) {
    const Vec3 cubic = 3.0f * (from - to) + after - before;
    const Vec3 square = 2.0f * before - 5.0f * from + 4.0f * to - after;
    return from + 0.5f * t * (to - before + t * (square + t * cubic));
}

}  // namespace

Curve::Curve(const std::vector<Vec3>& points, bool smooth) : samplesPerSpan(smooth ? SmoothSamples : 1) {
    if (points.empty()) return;
    const int last = int(points.size()) - 1;
    // The end points stand in for their missing neighbours: with two points, span 0 uses points 0,
    // 0, 1 and 1.
    const auto point = [&](int i) { return points[std::clamp(i, 0, last)]; };
    for (int span = 0; span < last; ++span)
        for (int i = 0; i < samplesPerSpan; ++i)
            samples.push_back(CatmullRom(point(span - 1), point(span), point(span + 1), point(span + 2),
                                         float(i) / float(samplesPerSpan)));
    // Each span leaves out its own end, which the next span supplies as its start; the last one
    // has to be added here.
    samples.push_back(points.back());

    distances.push_back(0);
    for (std::size_t i = 1; i < samples.size(); ++i)
        distances.push_back(distances.back() + glm::distance(samples[i - 1], samples[i]));
}

Vec3 Curve::At(float distance) const {
    if (IsEmpty()) return Vec3(0);
    // The first sample beyond `distance`. With distances 0, 3, 7 and a distance of 5, `next` is 2
    // and the result lies halfway between samples 1 and 2. Repeated points share a distance and
    // are skipped together.
    const auto next = std::size_t(std::ranges::upper_bound(distances, distance) - distances.begin());
    if (next == 0) return samples.front();
    if (next == samples.size()) return samples.back();
    return Lerp(samples[next - 1], samples[next], InverseLerp(distances[next - 1], distances[next], distance));
}

float Curve::DistanceOfWaypoint(float waypoint) const {
    const float sample = std::max(waypoint, 0.0f) * float(samplesPerSpan);
    const auto before = std::size_t(sample);
    // Also catches an empty curve, whose length is 0.
    if (before + 1 >= samples.size()) return Length();
    return Lerp(distances[before], distances[before + 1], sample - float(before));
}

float Curve::DistanceNearest(Vec3 point) const {
    float best = 0;
    float bestGap = Infinity;
    for (std::size_t i = 1; i < samples.size(); ++i) {
        const Vec3 along = Normalized(samples[i] - samples[i - 1]);
        // Clamping keeps the foot of the perpendicular on this piece. A piece of no length has a
        // zero `along`, so its start is measured instead.
        const float travel = std::clamp(glm::dot(point - samples[i - 1], along), 0.0f, distances[i] - distances[i - 1]);
        const float gap = glm::distance(point, samples[i - 1] + along * travel);
        // On a tie the earlier place along the curve wins.
        if (gap >= bestGap) continue;
        bestGap = gap;
        best = distances[i - 1] + travel;
    }
    return best;
}

}  // namespace Engine
