/*
 * Converts between angles and ground directions, and offers a random point, a pointer test and a
 * comparison of rotations.
 */
#include "core/base/VarnelExtensions.h"

#include "engine/ui/Pointer.h"

#include <cmath>

using namespace Engine;

namespace VarnelExtensions {

Vec3 RandomPoint(const Bounds& bounds) {
    return {Random::Range(bounds.min.x, bounds.max.x), Random::Range(bounds.min.y, bounds.max.y),
            Random::Range(bounds.min.z, bounds.max.z)};
}

bool IsPointerOverUIObject() { return Pointer::IsOverUi(); }

Vec3 GetVectorFromAngle(float angle) { return {std::cos(angle * Deg2Rad), 0, std::sin(angle * Deg2Rad)}; }

float GetAngleFromVector(Vec3 dir) {
    dir = Normalized(dir);
    // atan2 gives negative angles for negative z, so (0, 0, -1) comes out as -90 and is wrapped to
    // 270.
    return Repeat(std::atan2(dir.z, dir.x) * Rad2Deg, 360);
}

// The absolute value matters because q and -q are the same rotation. Both must be of unit length.
bool Approximately(Quat a, Quat b, float acceptableRange) { return 1 - std::abs(glm::dot(a, b)) < acceptableRange; }

}  // namespace VarnelExtensions
