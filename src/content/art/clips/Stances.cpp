/*
 * Builds standing poses and the two touches, striding and breathing, that clips are layered from.
 * Striding returns a callback that asks Step for each leg's place in the cycle, then turns hips,
 * chest, head and arms to match. Both touches work on a pose that already holds its keys: they add
 * to the body's turns and offsets, but Striding replaces the legs outright.
 */
#include "content/art/clips/Stances.h"

#include <cmath>

namespace Clips {
namespace {

using Engine::Lerp, Engine::Pi;

// While down, the foot slides from 0.85 of a stride ahead to 1.15 behind. The swing's Lerp runs
// between the same two places, so the halves of the cycle meet.
Pose::LegPose Step(const Gait& gait, float phase) {
    constexpr float Narrower = -0.03f, HeelStrike = -16, ToeOff = 42;
    if (phase < gait.contact) {
        float t = phase / gait.contact;
        float pitch = HeelStrike * Engine::InverseLerp(0.25f, 0, t) + ToeOff * Engine::InverseLerp(0.55f, 1, t);
        return {{Narrower, 0, Lerp(gait.stride * 0.85f, -gait.stride * 1.15f, t)}, pitch, 4};
    }
    float t = (phase - gait.contact) / (1 - gait.contact);
    float forward = Evaluate(Ease::InOutSine, t), kickBack = gait.lift * 0.7f * Wave(t);
    // The power makes the lift peak early, at t of about 0.42 instead of 0.5.
    float up = std::sin(Pi * std::pow(t, 0.8f));
    return {
        {Narrower, gait.lift * std::max(up, 0.0f), Lerp(-gait.stride * 1.15f, gait.stride * 0.85f, forward) - kickBack},
        Lerp(ToeOff, HeelStrike, forward) + kickBack * 150,
        4};
}

/// Hanging down at 0 and pointing ahead at 90.
Vec3 Swinging(float out, float degrees) {
    return {out, -std::cos(degrees * Engine::Deg2Rad), std::sin(degrees * Engine::Deg2Rad)};
}

}  // namespace

Pose Braced() { return Pose().Foot(Both, {0.08f, 0, 0}, 0, 16).Crouch(0.04f).Fist(Both); }

Pose HandsOnHips() {
    return Pose()
        .Foot(Both, {0.05f, 0, 0}, 0, 16)
        .Lean(-7)
        .Head(2)
        .Fist(Both)
        .Wrist(Both, -70, 25)
        .Reach(Both, From::Hip, {0.05f, 0.01f, 0.01f}, {1, 0, -0.35f});
}

Pose Flexing() { return Braced().Lean(-4).Arm(Both, {1, 0.12f, 0.12f}, {-0.12f, 1, 0.08f}).Wrist(Both, 70, 22); }

Motion::Touch Striding(const Gait& gait) {
    return [gait](Pose& pose, float time) {
        float rightAhead = Wave(time + 0.3f);
        // A runner is lowest over the planted foot, a walker highest.
        float overFoot = Wave(time - gait.contact / 2 + 0.125f, 2);
        // The last term shifts the whole bob down, so the hips dip from their keyed height rather
        // than rise above it.
        pose.hipsOffset.y += gait.bounce * (gait.contact < 0.5f ? -overFoot : overFoot) - gait.bounce;
        pose.hipsOffset.x += 0.015f * Wave(time);
        pose.hipsTurn += Vec3(0, -18 * gait.stride * rightAhead, 2.5f * Wave(time));
        pose.chestTurn += Vec3(0, 44 * gait.stride * rightAhead, -3 * Wave(time));
        pose.headTurn.y -= 22 * gait.stride * rightAhead;
        for (People::Side side : People::Sides) {
            // The left leg is half a cycle off the right: at time 0.6 its phase is 1.1, which
            // wraps to 0.1.
            pose.legs[side] = Step(gait, Engine::Repeat(side == People::Right ? time : time + 0.5f, 1));
            if (gait.armSwing == 0) continue;
            float swing = -People::Sign(side) * rightAhead * gait.armSwing - gait.elbow * 0.12f;
            pose = pose.Arm(side == People::Left ? Left : Right, Swinging(0.16f, swing),
                            Swinging(-0.04f, swing * 1.25f + gait.elbow));
        }
    };
}

Motion::Touch Breathing(float depth, int breaths) {
    return [=](Pose& pose, float time) {
        float breath = Wave(time, float(breaths)) * depth;
        pose.chestTurn.x -= breath * 1.8f;
        pose.headTurn.x += breath * 1.2f;
        pose.hipsOffset.y += (breath - depth) * 0.005f;
        for (auto& arm : pose.arms) arm.shrug += breath * 2;
    };
}

}  // namespace Clips
