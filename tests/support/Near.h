#pragma once

#include "engine/base/Math.h"

#include <gmock/gmock.h>

namespace glm {

inline void PrintTo(const vec3& v, std::ostream* out) { *out << '(' << v.x << ", " << v.y << ", " << v.z << ')'; }

}  // namespace glm

/// Matches a point within `tolerance` of this one.
inline auto IsNear(Engine::Vec3 expected, float tolerance = 1e-3f) {
    return testing::ResultOf(
        "its distance from " + testing::PrintToString(expected),
        [expected](Engine::Vec3 actual) { return glm::distance(actual, expected); }, testing::Le(tolerance));
}
