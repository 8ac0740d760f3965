/*
 * Builds the looping cheers, victory poses and sulks for winners and losers. Each builder sets up
 * a few key poses, often deriving one from another, and strings them into a Loop whose key times
 * are fractions of the clip. Reactions() gathers the results, and calls Hop twice for a small
 * bounce and a big jump.
 */
#include "content/art/clips/Clips.h"
#include "content/art/clips/Stances.h"

namespace Clips {
namespace {

// Replaces the arms, back and head of the pose it is given, and keeps its hips and legs.
Pose ArmsUp(const Pose& pose) {
    return pose.Arm(Both, {0.62f, 1, 0.12f}, {0.35f, 1, 0.05f}).Fist(Both).Lean(-8).Head(-12);
}

Motion Hop(std::string name, float seconds, float height) {
    Pose gather = Braced().Crouch(0.2f).Hips(12).Lean(6).Head(-12).Arm(Both, {0.8f, -0.5f, 0.4f}, {0, 1, 0.4f});
    Pose launch = ArmsUp(Braced().Crouch(-0.1f).Foot(Both, {0.08f, 0, 0}, 28, 16));
    // The feet tuck up and back in proportion to the jump, while Fly carries the whole body. At a
    // height of 0.4 the feet fold 0.2 up and 0.24 back, and the body rises 0.4 leg lengths.
    Pose top = launch.Foot(Both, {0.14f, height * 0.5f, -height * 0.6f}, 45, 16).Fly({0, height, 0});
    // The launch pose serves for the landing too. The rise eases out and the fall eases in, as
    // under gravity.
    return Loop(std::move(name), seconds, gather)
        .Key(0.2f, launch, Ease::InQuad)
        .Key(0.45f, top, Ease::OutQuad)
        .Key(0.7f, launch, Ease::InQuad)
        .Key(0.92f, gather, Ease::OutQuad);
}

Motion Clap() {
    const Vec3 elbow{0.35f, -1, 0};
    // A limb's x points outward, so 0.22 on both sides holds the palms about 44 cm apart on a man
    // of standard height, and 0.005 brings them to 1 cm.
    Pose apart =
        Pose().Open(Both).Wrist(Both, 20, -25).Lean(-3).Head(-3).Reach(Both, From::Chest, {0.22f, 0.02f, 0.26f}, elbow);
    return Loop("Cheer.Clap", 0.42f, apart)
        .Key(0.45f, apart.Crouch(0.035f).Lean(2).Reach(Both, From::Chest, {0.005f, 0.04f, 0.27f}, elbow), Ease::InQuad);
}

Motion PoseDown() {
    Pose crab = Braced()
                    .Crouch(0.16f)
                    .Hips(12)
                    .Lean(16)
                    .Head(-24)
                    .Shrug(Both, 8)
                    .Wrist(Both, 0, 25)
                    .Reach(Both, From::Chest, {0.1f, -0.14f, 0.24f}, {1, 0.2f, 0});
    Pose archer = Flexing()
                      .Shift({-0.1f, -0.12f, 0})
                      .Lean(-4, 0, 12)
                      .Head(-10, 40)
                      .Arm(Right, {1, 0.5f, 0}, {1, 0.55f, 0.1f})
                      .Open(Right)
                      .Wrist(Right, 0);
    // OutBack runs past its key before settling, which the solver allows because it does not clamp
    // `t`.
    return Loop("Win.Flex", 3.6f, Flexing())
        .Key(0.18f, Flexing().Crouch(0.1f).Head(0, -30))
        .Key(0.3f, crab, Ease::OutBack)
        .Hold(0.5f)
        .Key(0.64f, archer, Ease::OutBack)
        .Hold(0.86f)
        .Tremble(0.6f, 26);
}

Motion FistPump() {
    Pose low =
        HandsOnHips().Crouch(0.14f).Lean(8, 10).Head(4).Wrist(Right, 40).Arm(Right, {0.5f, -0.7f, 0.5f}, {0, 1, 0.4f});
    // Shift sets the hips' offset afresh, so its zero height also cancels the crouch of `low` and
    // he straightens as the fist goes up. The left arm is left as it was.
    Pose high = low.Shift({0.04f, 0, 0}).Lean(-9, -8, 9).Head(-16, 10).Arm(Right, {0.45f, 1, 0.15f}, {0.3f, 1, 0.05f});
    return Loop("Win.Pump", 0.8f, low).Key(0.35f, high, Ease::OutBack).Hold(0.55f);
}

Motion Slump() {
    Pose low = Pose()
                   .Crouch(0.09f)
                   .Hips(6)
                   .Lean(27)
                   .Head(6, -18)
                   .Shrug(Both, -8)
                   .Grip(Both, 0.2f)
                   .Foot(Both, Vec3(0), 0, -8)
                   .Arm(Both, {0.05f, -1, 0.5f}, {0, -1, 0.65f});
    // The mirrored key swings the head from -18 to 18 degrees, so one pose makes a slow shake to
    // both sides.
    return Loop("Lose.Slump", 2.6f, low).Key(0.5f, low.Mirrored()).Also(Breathing(2, 1));
}

Motion Despair() {
    Pose left = Pose()
                    .Crouch(0.1f)
                    .Lean(12, -14)
                    .Head(10, -16)
                    .Grip(Both, 0.2f)
                    .Wrist(Both, 60)
                    .Reach(Both, From::Head, {1.1f, 0.45f, 0}, {1, 0.1f, 0.15f});
    // The hands are placed in the skull's own frame, so they stay on the head as it rocks. In the
    // last key the yaws fall back to 0, which turns him to the front.
    return Loop("Lose.Despair", 2.2f, left)
        .Key(0.25f, left.Mirrored())
        .Key(0.5f, left)
        .Key(0.72f, left.Crouch(0.03f).Lean(-12).Head(-22));
}

Motion Tantrum() {
    Pose raised = Braced()
                      .Shift({-0.06f, -0.03f, 0})
                      .Foot(Right, {0.08f, 0.3f, 0.12f}, -10)
                      .Lean(0, 0, 6)
                      .Head(-8)
                      .Arm(Both, {0.5f, -1, 0.1f}, {0, 0.6f, 1})
                      .Shrug(Both, 10);
    Pose stamped = Braced().Crouch(0.13f).Lean(16).Head(6).Arm(Both, {0.35f, -1, -0.1f}, {0.3f, -1, 0.2f});
    // The mirrored key changes the stamping foot. Each drop takes 0.12 of the clip, about 0.14 s,
    // and speeds up into the floor.
    return Loop("Lose.Tantrum", 1.2f, stamped)
        .Key(0.28f, raised)
        .Key(0.4f, stamped, Ease::InQuad)
        .Hold(0.5f)
        .Key(0.78f, raised.Mirrored())
        .Key(0.9f, stamped, Ease::InQuad);
}

}  // namespace

List Reactions() {
    return {Hop("Cheer.Hop", 0.7f, 0.1f),
            Clap(),
            PoseDown(),
            Hop("Win.Jump", 1, 0.4f),
            FistPump(),
            Slump(),
            Despair(),
            Tantrum()};
}

}  // namespace Clips
