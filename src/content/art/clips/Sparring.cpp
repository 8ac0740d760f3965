/*
 * Builds matching clips for a puncher and the man he hits. Combo and Reel share one length and one
 * table of blow times, so the fists and the recoils line up when both clips start together. Most
 * clips start and end in BoxingGuard; the knockdown ends in Floored, where the getting up begins.
 */
#include "content/art/clips/Blows.h"
#include "content/art/clips/Clips.h"
#include "content/art/clips/Stances.h"

// The boxing that two extras put on in the hub.
namespace Clips {
namespace {

constexpr float ComboSeconds = 1.8f;
// Fractions of the combo: 0.2 of 1.8 s is 0.36 s. Combo winds up 0.08 before each blow, so the
// gaps must stay wider than that.
constexpr std::array Blows{0.2f, 0.42f, 0.7f};  ///< When the three punches of a combo land.

Motion Combo(std::string name, const std::array<Pose, 3>& punches) {
    Motion combo = Once(std::move(name), ComboSeconds, BoxingGuard());
    for (std::size_t i = 0; i < Blows.size(); ++i)
        combo.Key(Blows[i] - 0.08f, BoxingGuard().Lean(2, i % 2 ? 22 : -8)).Key(Blows[i], punches[i], Ease::InQuad);
    return combo.Hold(0.78f).Key(1, BoxingGuard());
}

Motion Reel(std::string name) {
    Motion reel = Once(std::move(name), ComboSeconds, BoxingGuard());
    for (std::size_t i = 0; i < Blows.size(); ++i) {
        const Pose rocked = BoxingGuard().Shift({0, -0.08f, -0.06f}).Lean(-14).Head(-20, i % 2 ? -28 : 28);
        // The guard is held right up to the blow, and the recoil peaks 0.05 later, about 0.09 s.
        // The last one is at 0.75, so keys that callers add come after it.
        reel.Key(Blows[i], BoxingGuard())
            .Key(Blows[i] + 0.05f, rocked.Arm(Both, {0.7f, -0.8f, 0.3f}, {0.3f, 0.6f, 0.8f}), Ease::OutQuad);
    }
    return reel;
}

}  // namespace

Pose BoxingGuard() {
    return Braced()
        .Foot(Left, {0.05f, 0, 0.16f})
        .Foot(Right, {0.08f, 0, -0.16f}, 12, 30)
        .Crouch(0.09f)
        .Lean(8, 10)
        .Head(2, -10)
        .Arm(Both, {0.25f, -1, 0.6f}, {-0.2f, 1, 0.55f});
}

Pose Punch(Limbs arm, float rise) {
    // Takes one arm: a positive yaw brings the left shoulder forward, and any value but Left
    // twists for the right. The head turns back by the same angle to face ahead.
    const float twist = arm == Left ? 32 : -38;
    return BoxingGuard()
        .Shift({0, -0.1f, 0.1f})
        .Lean(14, twist)
        .Head(-4, -twist)
        .Wrist(arm, -80)
        .Reach(arm, From::Shoulder, {-0.22f, rise, 0.95f});
}

Pose Floored() {
    // The pitch of -88 degrees tips the whole body about the hips onto its back.
    return Braced()
        .Lean(-6)
        .Head(8, 20)
        .Open(Both)
        .Arm(Both, {1, 0.2f, 0}, {0.7f, 1, 0})
        .Fly({0, -0.78f, -0.45f}, {-88, 0, 0});
}

List Sparring() {
    const Pose jab = Punch(Left, 0.2f), cross = Punch(Right, 0.2f), low = Punch(Left, -0.3f),
               high = Punch(Right, 0.45f);
    const Pose sitting = Braced().Crouch(0.6f).Hips(20).Lean(25).Head(10).Reach(Both, From::Knee, {0, 0.05f, 0});
    return {
        Loop("Spar.Guard", 0.9f, BoxingGuard())
            .Key(0.5f, BoxingGuard().Shift({0.04f, -0.09f, 0.05f}).Lean(10, 2, -4))
            .Also([](Pose& pose, float time) { pose.hipsOffset.y += 0.025f * Wave(time, 2); }),
        Combo("SparCombo.OneTwo", {jab, cross, jab}),
        Combo("SparCombo.Body", {low, cross, low}),
        Combo("SparCombo.Floor", {jab, low, high}),
        Reel("SparHit.Rocked").Key(1, BoxingGuard()),
        Reel("SparHit.Winded").Key(0.86f, BoxingGuard().Crouch(0.2f).Lean(30)).Key(1, BoxingGuard()),
        Reel("SparHit.Floored").Key(0.95f, Floored(), Ease::InQuad).Hold(1).Event("StandUp"),
        Once("Spar.GetUp", 1.2f, Floored()).Key(0.5f, sitting).Key(1, BoxingGuard()),
    };
}

}  // namespace Clips
