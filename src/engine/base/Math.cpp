/*
 * Carries out the easing, angle, rotation, matrix and box arithmetic, with no state of its own:
 * the velocity in SmoothDamp belongs to the caller. Angles are turned into radians only around the
 * trigonometry. Normalized gives zero for a vector too short to have a direction, and AngleAxis
 * and LookRotation test for that zero and fall back on no rotation.
 */
#include "engine/base/Math.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>

namespace Engine {

namespace {

constexpr float Tiny = 1e-5f;

// Crossing with an axis almost parallel to `direction` would give a vector near zero, so a steep
// direction is crossed with x instead of y.
Vec3 AnyPerpendicular(Vec3 direction) {
    return glm::normalize(glm::cross(direction, std::abs(direction.y) < 0.9f ? AxisY : AxisX));
}

}  // namespace

int RoundToInt(float value) { return int(std::nearbyint(value)); }

float Repeat(float value, float length) {
    const float wrapped = value - std::floor(value / length) * length;
    // Rounding can land on `length` itself: -1e-9 wrapped by 360 comes out as 360, which is
    // outside the range and becomes 0.
    return wrapped >= 0 && wrapped < length ? wrapped : 0;
}

float DeltaAngle(float from, float to) {
    // From 350 to 10 the difference of -340 wraps to 20; from 10 to 350 it is 340, which becomes
    // -20.
    const float turn = Repeat(to - from, 360);
    return turn > 180 ? turn - 360 : turn;
}

float MoveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + (to > from ? maxStep : -maxStep);
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
    const float distance = glm::distance(from, to);
    return distance <= maxStep || distance == 0 ? to : from + (to - from) / distance * maxStep;
}

// Solves the damped spring exactly for a target that stays still, so a long step cannot overshoot
// through instability. From 0 to 10 at rest, with smoothTime 0.5 and deltaTime 0.25, stiffness is
// 4, gap and drift are both -10, and the result is 10 - 20 / e, about 2.64.
float SmoothDamp(float from, float to, float& velocity, float smoothTime, float deltaTime) {
    const float stiffness = 2 / std::max(smoothTime, Tiny);
    const float decay = std::exp(-stiffness * deltaTime);
    const float gap = from - to;
    const float drift = (velocity + stiffness * gap) * deltaTime;
    // Must use the `drift` computed from the old velocity, and so comes after it.
    velocity = (velocity - stiffness * drift) * decay;
    return to + (gap + drift) * decay;
}

float SmoothDampAngle(float from, float to, float& velocity, float smoothTime, float deltaTime) {
    // The target is moved to within half a turn of `from`: 350 to 10 aims at 370. The result can
    // therefore leave [0, 360).
    return SmoothDamp(from, from + DeltaAngle(from, to), velocity, smoothTime, deltaTime);
}

Vec3 Normalized(Vec3 vector) {
    const float length = glm::length(vector);
    return length > Tiny ? vector / length : Vec3(0);
}

float Heading(Vec3 direction) { return std::atan2(direction.x, direction.z) * Rad2Deg; }

Quat Euler(Vec3 degrees) {
    return AngleAxis(degrees.y, AxisY) * AngleAxis(degrees.x, AxisX) * AngleAxis(degrees.z, AxisZ);
}

Vec3 EulerAngles(Quat rotation) {
    const glm::mat3 m = glm::mat3_cast(rotation);
    // Column 2 is where the rotation sends forward; this is its horizontal length, which nears
    // zero as the view nears the vertical.
    const float level = std::hypot(m[2].x, m[2].z);
    Vec3 radians{std::atan2(-m[2].y, level), std::atan2(m[2].x, m[2].z), std::atan2(m[0].y, m[1].y)};
    // Looking straight up or down, yaw and roll are one turn.
    if (level < 1e-3f) radians = {radians.x, std::atan2(-m[0].z, m[0].x), 0};

    Vec3 degrees = radians * Rad2Deg;
    // Tiny angles snap to 0 first, or a rounding error just below zero would wrap to almost 360.
    for (int axis = 0; axis < 3; ++axis)
        degrees[axis] = std::abs(degrees[axis]) < 1e-4f ? 0 : Repeat(degrees[axis], 360);
    return degrees;
}

Quat AngleAxis(float degrees, Vec3 axis) {
    const Vec3 unit = Normalized(axis);
    return unit == Vec3(0) ? NoRotation : glm::angleAxis(degrees * Deg2Rad, unit);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3(0)) return NoRotation;
    const Vec3 x = Normalized(glm::cross(up, z));
    // `up` is parallel to `forward` or zero, so it cannot fix the roll; the shortest turn from +z
    // is taken.
    if (x == Vec3(0)) return FromToRotation(AxisZ, z);
    // The columns are right, up and forward. Up is computed anew, since the one given need not be
    // perpendicular to `forward`.
    return glm::normalize(glm::quat_cast(glm::mat3(x, glm::cross(z, x), z)));
}

Quat FromToRotation(Vec3 from, Vec3 to) {
    const Vec3 a = Normalized(from);
    const Vec3 b = Normalized(to);
    const float cosine = glm::dot(a, b);
    // For opposite vectors both parts of the quaternion below vanish, so half a turn about any
    // perpendicular axis is used.
    if (cosine < -1 + 1e-6f) return AngleAxis(180, AnyPerpendicular(a));
    // Normalizing (1 + cosine, cross product) yields the half angle without trigonometry: at 90
    // degrees both parts have length 1 and become 0.707, the cosine and sine of 45.
    return glm::normalize(Quat(1 + cosine, glm::cross(a, b)));
}

Quat Slerp(Quat from, Quat to, float t) { return t >= 1 ? to : glm::normalize(glm::slerp(from, to, Clamp01(t))); }

float Angle(Quat a, Quat b) {
    const Quat turn = glm::conjugate(a) * b;
    // A quaternion and its negative are the same rotation; the absolute value picks the smaller
    // angle, from 0 to 180.
    return 2 * std::atan2(glm::length(Vec3(turn.x, turn.y, turn.z)), std::abs(turn.w)) * Rad2Deg;
}

Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
    const float angle = Angle(from, to);
    // With a limit of zero or more, an angle of 0 returns before the division.
    return angle <= maxDegrees ? to : Slerp(from, to, maxDegrees / angle);
}

Vec3 RotateTowards(Vec3 from, Vec3 to, float maxDegrees) {
    return RotateTowards(NoRotation, FromToRotation(from, to), maxDegrees) * from;
}

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
    const glm::mat3 m = glm::mat3_cast(rotation);
    return {Vec4(m[0] * scale.x, 0), Vec4(m[1] * scale.y, 0), Vec4(m[2] * scale.z, 0), Vec4(position, 1)};
}

// Undoes the steps of Compose in reverse order. The conjugate is the inverse only for a unit
// quaternion, so `rotation` must be one.
Mat4 Uncompose(Vec3 position, Quat rotation, Vec3 scale) {
    const glm::mat3 back = glm::mat3_cast(glm::conjugate(rotation));
    Mat4 undo{1};
    for (int row = 0; row < 3; ++row) {
        const float shrink = scale[row] != 0 ? 1 / scale[row] : 1;
        // Scaling is undone after the rotation, so it multiplies rows here, where Compose
        // multiplies columns.
        for (int column = 0; column < 3; ++column) undo[column][row] = back[column][row] * shrink;
    }
    // Needs the finished upper part, because the offset is itself turned and scaled back.
    undo[3] = Vec4(-(glm::mat3(undo) * position), 1);
    return undo;
}

bool Bounds::Overlaps(const Bounds& other) const {
    // Boxes that merely touch count as overlapping.
    return min.x <= other.max.x && max.x >= other.min.x && min.z <= other.max.z && max.z >= other.min.z &&
           min.y <= other.max.y && max.y >= other.min.y;
}

Bounds Bounds::Transformed(const Mat4& matrix) const {
    // The infinite corners of an empty box would turn into NaN below.
    if (IsEmpty()) return {};
    const Vec3 center = TransformPoint(matrix, Center());
    Vec3 reach{0};
    // Absolute values add up the farthest reach of the turned box: half-sizes of 1 turned 45
    // degrees about y reach 0.707 + 0.707 = 1.414 along x.
    for (int axis = 0; axis < 3; ++axis) reach += glm::abs(Vec3(matrix[axis])) * Extents()[axis];
    return {center - reach, center + reach};
}

}  // namespace Engine
