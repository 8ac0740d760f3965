/*
 * Implements the calls that build up a pose. Each returns a changed copy, so a stance can be
 * reused freely. Each also overwrites its own fields instead of adding to them, so where two calls
 * set the same field the later one wins.
 */
#include "content/art/clips/Pose.h"

namespace Clips {
namespace {

template <class Member> Pose With(Pose pose, Member Pose::*member, Member value) {
    pose.*member = value;
    return pose;
}

template <class Pair, class Change> Pose WithLimbs(Pose pose, Pair Pose::*pair, Limbs limbs, Change change) {
    // `limbs` is a set of bits, so Both passes each test and `change` runs once per side.
    if (limbs & Left) change((pose.*pair)[People::Left]);
    if (limbs & Right) change((pose.*pair)[People::Right]);
    return pose;
}

}  // namespace

Pose Pose::Shift(Vec3 offset) const { return With(*this, &Pose::hipsOffset, offset); }
Pose Pose::Hips(float pitch, float yaw, float roll) const { return With(*this, &Pose::hipsTurn, {pitch, yaw, roll}); }
Pose Pose::Lean(float pitch, float yaw, float roll) const { return With(*this, &Pose::chestTurn, {pitch, yaw, roll}); }
Pose Pose::Head(float pitch, float yaw, float roll) const { return With(*this, &Pose::headTurn, {pitch, yaw, roll}); }
Pose Pose::Fly(Vec3 offset, Vec3 turn) const { return With(With(*this, &Pose::flight, offset), &Pose::spin, turn); }

Pose Pose::Arm(Limbs limbs, Vec3 upper, Vec3 lower) const {
    return WithLimbs(*this, &Pose::arms, limbs, [&](ArmPose& arm) {
        // Arm() and Reach() exclude each other through this flag; the later call decides how the
        // arm is posed.
        arm.reaches = false;
        arm.upper = upper;
        arm.lower = lower;
    });
}

Pose Pose::Reach(Limbs limbs, From from, Vec3 target, Vec3 elbow) const {
    return WithLimbs(*this, &Pose::arms, limbs, [&](ArmPose& arm) {
        arm.reaches = true;
        arm.from = from;
        arm.target = target;
        arm.elbow = elbow;
    });
}

Pose Pose::OnBar(bool underhand) const {
    // Sets the wrists as well, so a Wrist() call made before this one is lost.
    return WithLimbs(Fist(Both).Wrist(Both, underhand ? 90 : -90), &Pose::arms, Both,
                     [](ArmPose& arm) { arm.onBar = 1; });
}

Pose Pose::Wrist(Limbs limbs, float roll, float flex) const {
    return WithLimbs(*this, &Pose::arms, limbs, [&](ArmPose& arm) {
        arm.roll = roll;
        arm.flex = flex;
    });
}

Pose Pose::Grip(Limbs limbs, float grip) const {
    return WithLimbs(*this, &Pose::arms, limbs, [&](ArmPose& arm) { arm.grip = grip; });
}

Pose Pose::Shrug(Limbs limbs, float degrees) const {
    return WithLimbs(*this, &Pose::arms, limbs, [&](ArmPose& arm) { arm.shrug = degrees; });
}

Pose Pose::Foot(Limbs limbs, Vec3 offset, float pitch, float yaw) const {
    // Replaces the whole leg: a call that gives only an offset also resets pitch and yaw to their
    // defaults.
    return WithLimbs(*this, &Pose::legs, limbs, [&](LegPose& leg) { leg = {offset, pitch, yaw}; });
}

Pose Pose::Mirrored() const {
    Pose pose = *this;
    // The limbs' own vectors are swapped but not negated, because their x counts outward on either
    // side, which is also why Both can share one vector.
    std::swap(pose.arms[0], pose.arms[1]);
    std::swap(pose.legs[0], pose.legs[1]);
    for (Vec3* offset : {&pose.hipsOffset, &pose.flight}) offset->x = -offset->x;
    // Pitch stays while yaw and roll change sign: a head at (-5, -14, -3) becomes (-5, 14, 3).
    for (Vec3* turn : {&pose.hipsTurn, &pose.chestTurn, &pose.headTurn, &pose.spin}) *turn *= Vec3(1, -1, -1);
    return pose;
}

}  // namespace Clips
