#include "content/art/clips/Clips.h"
#include "content/art/clips/Stances.h"

// Two big men crouch at their lines, then shove each other across the ring.
namespace Clips {
namespace {

/// Feet wide and turned out, knees over the toes.
Pose Wide() { return Pose().Foot(Both, {0.24f, 0, 0}, 0, 38).Crouch(0.2f); }

/// Down at the line, fists on the knees, eyes on the other man.
Pose Squat() {
    return Wide().Crouch(0.3f).Hips(10).Lean(28).Head(-34).Fist(Both).Reach(Both, From::Knee, {-0.02f, 0.06f, 0.1f},
                                                                            {1, 0.2f, -0.2f});
}

/// Low and leaning into him, the right palm driving at his chest, the left cocked for the next thrust, and the left
/// foot planted behind. The back bends only so far that his head, looking ahead, stays on his own side of the middle
/// and meets the other man's rather than sinking into it.
Pose Shove() {
    return Wide()
        .Shift({0, -0.04f, 0.08f})
        .Hips(8)
        .Lean(22, 10, 16)
        .Head(-34, -20, 10)
        .Open(Both)
        .Wrist(Both, 90, -45)
        .Foot(Left, {0.2f, 0, -0.42f}, 18, 30)
        .Foot(Right, {0.22f, 0, 0.18f}, 0, 30)
        .Arm(Right, {0.05f, 0.5f, 0.9f}, {-0.05f, 0.45f, 0.9f})
        .Arm(Left, {0.5f, -0.1f, 0.5f}, {-0.2f, 0.8f, 0.6f});
}

/// Shiko: one knee raised high, then the foot stamped down.
Motion Stamp() {
    const Pose raised = Wide()
                            .Crouch(-0.08f)
                            .Lean(6, 0, -22)
                            .Head(-8, 0, 14)
                            .Fist(Both)
                            .Reach(Both, From::Knee, {0, 0.1f, 0.05f}, {1, 0, -0.3f})
                            .Foot(Left, {0.5f, 0.75f, 0.05f}, 10, 60);
    const Pose stamped = Squat().Head(-10);
    return Loop("Win.Shiko", 2.4f, stamped)
        .Key(0.3f, raised, Ease::OutQuad)
        .Hold(0.42f)
        .Key(0.5f, stamped, Ease::InQuad)
        .Hold(0.55f)
        .Key(0.8f, raised.Mirrored(), Ease::OutQuad)
        .Hold(0.9f)
        .Key(0.98f, stamped, Ease::InQuad);
}

/// Pushed out, he sits down hard on the clay behind him, his legs out before him and his hands back to catch him.
Pose Sat() {
    return Wide()
        .Lean(50)
        .Head(-24)
        .Open(Both)
        .Arm(Both, {0.8f, -0.85f, 0.1f}, {0.3f, -1, 0.25f})
        .Foot(Both, {0.05f, 0, 0.05f}, -30, 20)
        .Fly({0, -0.82f, -0.2f}, {-82, 0, 0});
}

/// Stumbles back over the straw and down; holds it until he is told to get up.
Motion Out() {
    const Pose stumble =
        Wide().Crouch(0.1f).Lean(-12).Head(10).Open(Both).Arm(Both, {0.8f, 0.1f, 0.3f}, {0.6f, 0.8f, 0});
    return Once("SumoHit.Out", 1.6f, Squat())
        .Key(0.2f, stumble.Foot(Left, {0.2f, 0, -0.25f}), Ease::OutQuad)
        .Key(0.45f, Sat(), Ease::InQuad)
        .Key(0.55f, Sat().Lean(56).Fly({0, -0.8f, -0.2f}, {-80, 0, 0}), Ease::OutQuad)
        .Key(0.7f, Sat());
}

}  // namespace

List Sumo() {
    // The push plays only while he pushes, so each half of it is a step and a thrust.
    const Pose shove = Shove();
    // Only the arms and legs change sides: the head stays past the other man's shoulder, since the two men facing
    // each other then lean to opposite sides.
    Pose otherHand = shove.Mirrored();
    otherHand.chestTurn = shove.chestTurn;
    otherHand.headTurn = shove.headTurn;
    return {Loop("SumoStance.Squat", 2.2f, Squat()).Key(0.5f, Squat().Crouch(0.34f).Head(-38)).Also(Breathing(1.5f, 1)),
            Loop("SumoPush.Shove", 0.9f, shove).Key(0.5f, otherHand, Ease::InOutQuad).Tremble(1.2f, 6), Stamp(), Out(),
            Once("Sumo.GetUp", 1.4f, Sat())
                .Key(0.45f, Wide().Crouch(0.55f).Lean(40).Head(-20).Reach(Both, From::Knee, {0, 0.05f, 0}))
                .Key(1, Squat())};
}

}  // namespace Clips
