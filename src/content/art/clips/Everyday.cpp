/*
 * Supplies the clips of ordinary standing and moving: idles, a wave, a walk and a run. Most are
 * loops of one or two key poses, with mirroring for the other side and touches such as Breathing
 * and Striding for the continuous movement.
 */
#include "content/art/clips/Clips.h"
#include "content/art/clips/Stances.h"

namespace Clips {
namespace {

Motion Slouch() {
    Pose left = Pose().Shift({-0.035f, 0, 0}).Hips(-3, 0, -3).Lean(9, 0, 5).Head(-5, -14, -3).Shrug(Both, -3);
    // Of the 5 s, each side is held for 1.5 s and each change of side takes 1 s; the change back
    // is the loop's own closing stretch.
    return Loop("Idle.Slouch", 5, left).Hold(0.3f).Key(0.5f, left.Mirrored()).Hold(0.8f).Also(Breathing(1, 2));
}

Motion Proud() {
    Pose ahead =
        Braced().Crouch(0.01f).Lean(-6).Head(3).Arm(Both, {0.24f, -1, -0.12f}, {0.02f, -1, 0.5f}).Wrist(Both, -25, 8);
    // Lean() overwrites all its angles, so the pitch of -6 is repeated to keep it while the chest
    // turns by 7.
    Pose aside = ahead.Shift({0.025f, -0.01f, 0}).Lean(-6, 7).Head(0, 20);
    return Loop("Idle.Proud", 6, ahead)
        .Hold(0.15f)
        .Key(0.28f, aside)
        .Hold(0.42f)
        .Key(0.6f, aside.Mirrored())
        .Hold(0.78f)
        .Also(Breathing(1.3f, 3));
}

Motion WarmUp() {
    Pose down = Pose().Crouch(0.1f).Lean(8).Head(-6).Arm(Both, {0.2f, -1, -0.15f}, {-0.1f, 0.1f, 1}).Fist(Both);
    // He is up on the right foot with the left one raised; the mirrored key at 0.75 makes the next
    // hop land on the other side.
    Pose up = down.Shift({0.04f, 0.06f, 0})
                  .Foot(Right, Vec3(0), 26)
                  .Foot(Left, {0, 0.1f, 0}, 30)
                  .Lean(4, -6, 3)
                  .Shrug(Both, 6);
    return Loop("Idle.WarmUp", 0.9f, down)
        .Key(0.25f, up, Ease::OutSine)
        .Key(0.5f, down)
        .Key(0.75f, up.Mirrored(), Ease::OutSine);
}

Motion Greeting() {
    Pose out = HandsOnHips()
                   .Lean(-3, 0, 5)
                   .Head(0, 0, -7)
                   .Open(Right)
                   .Wrist(Right, -10)
                   .Arm(Right, {1, 0.25f, 0.3f}, {0.65f, 1, 0.15f});
    return Loop("Wave", 0.7f, out).Key(0.5f, out.Lean(-3, 0, 7).Arm(Right, {1, 0.35f, 0.3f}, {-0.1f, 1, 0.15f}));
}

}  // namespace

List Everyday() {
    constexpr Gait Walk{
        .stride = 0.33f, .lift = 0.09f, .contact = 0.58f, .bounce = 0.012f, .armSwing = 26, .elbow = 22};
    constexpr Gait Run{.stride = 0.48f, .lift = 0.46f, .contact = 0.3f, .bounce = 0.035f, .armSwing = 48, .elbow = 88};
    Motion run = Loop("Run", 0.56f, Pose().Hips(8).Lean(7).Head(-12).Fist(Both)).Also(Striding(Run));
    // `run` is listed twice. Lasting() copies it, so the event goes to the treadmill's clip alone,
    // at 0.6 s of its 1.2 s.
    return {
        Slouch(),
        Proud(),
        WarmUp(),
        Loop("Stand", 3, Pose()).Also(Breathing(1, 1)),
        Loop("HandsOnHips", 3, HandsOnHips()).Also(Breathing(1.3f, 1)),
        Loop("Flex", 2, Flexing()).Key(0.5f, Flexing().Crouch(0.08f).Arm(Both, {1, 0.2f, 0.15f}, {-0.36f, 1, 0.1f})),
        Greeting(),
        Loop("Walk", 0.95f, Pose().Lean(2)).Also(Striding(Walk)),
        run,
        run.Lasting("Treadmill", 1.2f).EventAt(0.5f, "GymHandClick"),
    };
}

}  // namespace Clips
