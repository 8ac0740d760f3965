#pragma once

#include "engine/base/Math.h"

#include <vector>

namespace Engine {

/// A line through points, straight or smooth, that is walked by distance.
class Curve {
public:
    Curve() = default;
    Curve(const std::vector<Vec3>& points, bool smooth);

    bool IsEmpty() const { return samples.empty(); }
    float Length() const { return IsEmpty() ? 0 : distances.back(); }
    /// Clamped to the ends.
    Vec3 At(float distance) const;
    /// The distance at a waypoint number; 1.5 is halfway from the second point to the third.
    float DistanceOfWaypoint(float waypoint) const;
    float DistanceNearest(Vec3 point) const;

private:
    std::vector<Vec3> samples;
    std::vector<float> distances;
    int samplesPerSpan = 1;
};

}  // namespace Engine
