/*
 * Supplies the strength exercises, each a loop of one Repetition that raises "GymHandClick" once.
 * Most go through Exercise(), which moves between a low and a high pose; the dumbbell curl
 * alternates its arms and so writes its own keys.
 */
#include "content/art/clips/Clips.h"
#include "content/art/clips/Stances.h"

namespace Clips {
namespace {

/// Seconds at speed 1. It is the same for every exercise, so that none pays better.
constexpr float Repetition = 1.2f;

Motion Exercise(std::string name, const Pose& low, const Pose& high) {
    // Event() takes the time of the last key, so it must stand between Key() and Hold(): the click
    // comes at 0.576 s, when the weight arrives, and not at 0.672 s, when the hold ends. Seven
    // whole beats let the tremble meet itself where the loop closes.
    return Loop(std::move(name), Repetition, low)
        .Key(0.48f, high, Ease::InOutCubic)
        .Event("GymHandClick")
        .Hold(0.56f)
        .Tremble(0.5f, 7);
}

Pose Hanging(const Pose& pose, Limbs limbs) { return pose.Arm(limbs, {0.16f, -1, 0.08f}, {0.2f, -1, 0.42f}); }
Pose Curled(const Pose& pose, Limbs limbs) { return pose.Arm(limbs, {0.16f, -1, 0.3f}, {0.28f, 0.85f, 0.8f}); }

Motion DumbbellCurl() {
    Pose stance = Braced().Wrist(Both, 15);
    Pose right = Curled(Hanging(stance, Left), Right)
                     .Wrist(Right, 85, 12)
                     .Shift({-0.025f, -0.03f, 0})
                     .Lean(-5, -7, 5)
                     .Head(9, 24, -4);
    // Each arm curls once, yet only the right one clicks, which keeps the rate of the other
    // exercises. The touch lowers the hips by nothing at 0 and 0.5 and by 0.05 halfway between, at
    // 0.25 and 0.75.
    return Loop("Dumbbell.Curl", Repetition, right.Mirrored())
        .Key(0.5f, right)
        .Event("GymHandClick")
        .Also([](Pose& pose, float time) { pose.hipsOffset.y -= 0.025f * (1 - Wave(time + 0.125f, 2)); });
}

Motion DumbbellPress() {
    Pose low = Braced().Crouch(0.13f).Lean(2).Arm(Both, {1, -0.45f, 0.3f}, {0.22f, 1, 0.12f});
    return Exercise("Dumbbell.Press", low,
                    low.Crouch(0).Lean(-6).Head(-12).Arm(Both, {0.5f, 1, 0.1f}, {0.12f, 1, 0.06f}));
}

Motion DumbbellRaise() {
    Pose low = Braced().Crouch(0.11f).Hips(10).Lean(8).Head(-10).Arm(Both, {0.25f, -1, 0.15f}, {0.2f, -1, 0.5f});
    return Exercise("Dumbbell.Raise", low,
                    low.Crouch(0.01f).Hips(0).Lean(-6).Head(-5).Arm(Both, {1, 0.12f, 0.05f}, {1, 0.14f, 0.4f}));
}

Pose Racked(const Pose& pose) { return pose.OnBar().Reach(Both, From::Collar, {0.17f, 0.01f, 0.15f}, {0.6f, -1, 0}); }
Pose Overhead(const Pose& pose) {
    return pose.OnBar().Reach(Both, From::Shoulder, {0.3f, 0.93f, 0.2f}, {1, -0.3f, 0.1f});
}

Motion BarbellPress() {
    return Exercise("Barbell.Press", Racked(Braced().Crouch(0.2f).Hips(8).Lean(-10).Head(-6)),
                    Overhead(Braced().Crouch(0).Lean(-4).Head(-10)));
}

Motion BarbellCurl() {
    // The underhand grip is set first and lasts, since Arm() changes directions but neither the
    // wrists nor the hold on the bar.
    Pose stance = Braced().OnBar(true);
    return Exercise("Barbell.Curl",
                    stance.Crouch(0.1f).Hips(8).Lean(6).Head(-6).Arm(Both, {0.15f, -1, 0.4f}, {0.15f, -1, 0.9f}),
                    Curled(stance, Both).Crouch(0.02f).Hips(-3).Lean(-9).Head(8));
}

Motion BarbellSquat() {
    Pose wide = Braced().Foot(Both, {0.14f, 0, 0}, 0, 28);
    // Overhead() is applied last and reaches from the shoulders, so the bar goes down with the
    // body as the hips drop by 0.46.
    return Exercise("Barbell.Squat", Overhead(wide.Shift({0, -0.46f, -0.17f}).Hips(24).Lean(-10).Head(-12)),
                    Overhead(wide.Crouch(0).Lean(-4)));
}

}  // namespace

List Gym() { return {DumbbellCurl(), DumbbellPress(), DumbbellRaise(), BarbellPress(), BarbellCurl(), BarbellSquat()}; }

}  // namespace Clips
