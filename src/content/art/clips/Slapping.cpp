/*
 * Builds the clips for both sides of a slapping match, around two stances that swap. A Slap starts
 * in Ready and comes to Waiting, and a Slapped clip goes from Waiting to Ready, so each man ends
 * in the stance for the other role. Taunts and gloats set out from Waiting and sulks from Ready,
 * and Gesture brings them back there. A change to either stance therefore reaches nearly every
 * clip here.
 */
#include "content/art/clips/Blows.h"
#include "content/art/clips/Clips.h"
#include "content/art/clips/Stances.h"

// Two men slap by turns across a table.
namespace Clips {
namespace {

// The head turns from the chest, so its yaw of -10 cancels the back's 10 and he keeps facing
// ahead.
Pose Ready() {
    return Braced().Lean(4, 10).Head(0, -10).Open(Right).Arm(Right, {0.6f, -0.8f, 0.2f}, {0.3f, 0.9f, 0.6f});
}

/// Hands behind his back, and chin out.
Pose Waiting() { return Braced().Hips(8).Lean(8).Head(-14).Reach(Both, From::Hip, {-0.08f, 0, -0.16f}, {1, 0, -0.6f}); }

/// `leap` is how high he springs in the wind-up.
Motion Slap(std::string name, float seconds, float effort, float leap, const char* event) {
    // `effort` scales the twist of the wind-up: at 1.3 the back turns 45.5 degrees and the head
    // 58.5 the other way, to keep his eyes on the target.
    const Pose windUp = Ready()
                            .Shift({0.05f, -0.06f * effort, -0.04f})
                            .Hips(0, 15 * effort)
                            .Lean(-6, 35 * effort)
                            .Head(0, -45 * effort)
                            .Arm(Right, {1, 0.2f, -0.3f}, {0.8f, 0.8f, -0.2f});
    const Pose contact = Ready()
                             .Shift({0, -0.05f, 0.1f})
                             .Hips(8, -10)
                             .Lean(12, -22)
                             .Head(-12, 28)
                             .Reach(Right, From::Shoulder, {-0.12f, 0.34f, 0.92f});
    const Pose through = contact.Lean(16, -48).Head(-10, 40).Arm(Right, {-0.2f, 0, 1}, {-1, 0.1f, 0.4f});
    Motion slap = Once(std::move(name), seconds, Ready());
    // Crouch replaces the height set by Shift. With an effort of 1.1 and a leap of 0.3 he dips
    // 0.216 leg lengths before springing 0.3; with no leap the dip equals that of the wind-up.
    slap.Key(0.32f, windUp.Crouch(0.06f * effort + leap / 2))
        .Key(0.46f, windUp.Foot(Left, {0.08f, leap, leap}).Fly({0, leap, 0}), Ease::OutQuad);
    // The blow lands at 0.55 of the clip, so `seconds` also sets the delay before the hit: 0.66 s
    // in a clip of 1.2 s, but 0.94 s in one of 1.7 s.
    return Blow(slap, seconds, 0.55f, contact, Right, Mark::Cheek)
        .Event(event)
        .Key(0.65f, through, Ease::OutQuad)
        .Key(0.95f, Waiting())
        .Event("HappySlap");
}

Motion Slapped(std::string name, float seconds, float force, bool twirls = false) {
    const Pose spun = Braced()
                          .Shift({0.06f * force, -0.08f, -0.06f * force})
                          .Lean(-8 * force, 22 * force, -10 * force)
                          .Head(-10, 50, -14)
                          .Open(Both)
                          .Arm(Both, {0.8f, -0.6f, 0.1f}, {0.7f, 0.2f, 0.6f});
    const Pose nursing = Braced().Lean(8, 8).Head(8, 14).Open(Left).Reach(Left, From::Head, {0.95f, -0.4f, 0.5f});
    // Spin angles are mixed as plain numbers, so 0 to 360 is one full turn. The later keys must
    // keep the 360: dropping it would make him unwind on the way to the next pose.
    const Vec3 turn = Engine::AxisY * (twirls ? 360.0f : 0.0f);
    return Once(std::move(name), seconds, Waiting())
        .Key(0.07f, spun.Fly({}, turn / 5.0f), Ease::OutQuad)
        .Key(0.3f, spun.Fly({}, turn), Ease::OutQuad)
        .Key(0.5f, nursing.Fly({}, turn))
        .Event("ChangeTurnSlap")
        .Key(0.75f, nursing.Head(4, -12).Fly({}, turn))
        .Key(0.95f, Ready().Fly({}, turn))
        .Event("SadSlap");
}

/// Goes from a stance to and fro between two poses, and back.
Motion Gesture(std::string name, float seconds, const Pose& stance, const Pose& to, const Pose& fro) {
    // The last key is the stance again, so the clip joins on to a stance loop at both ends.
    return Once(std::move(name), seconds, stance)
        .Key(0.2f, to)
        .Key(0.38f, fro)
        .Key(0.54f, to)
        .Key(0.72f, fro)
        .Key(1, stance);
}

List Moods() {
    // The hand is measured from the head and turns with it, so a later change of Head moves the
    // hand as well.
    const Pose pointing = Waiting().Lean(10, -14).Reach(Left, From::Head, {1.25f, -0.3f, 0.6f});
    const Pose laughing = HandsOnHips().Lean(-12).Head(-20);
    const Pose dazed = Braced().Crouch(0.08f).Open(Both).Lean(6, 0, 9).Head(8, 20, 14);
    const Pose fuming = Braced().Lean(10).Head(-8).Shrug(Both, 10).Arm(Both, {0.5f, -1, 0}, {0, 0.5f, 1});
    return {Gesture("Taunt.Cheek", 1.4f, Waiting(), pointing, pointing.Head(-10, 22).Wrist(Left, 0, 30)),
            Gesture("Gloat.Laugh", 1.2f, Waiting(), laughing, laughing.Crouch(0.06f).Lean(-3).Head(-8)),
            Gesture("Gloat.Flex", 1.2f, Waiting(), Flexing(), Flexing().Crouch(0.1f).Head(0, 25)),
            Gesture("Sulk.Dazed", 0.9f, Ready(), dazed, dazed.Mirrored()),
            Gesture("Sulk.Fume", 0.9f, Ready(), fuming, fuming.Crouch(0.12f))};
}

Motion Beckon() {
    const Pose out = Waiting().Open(Left).Wrist(Left, 90).Arm(Left, {0.3f, -0.7f, 0.7f}, {0, 0.3f, 1});
    // The upper arm keeps its direction, so the beckoning comes from the forearm and the bent hand
    // alone.
    const Pose in = out.Wrist(Left, 90, 50).Arm(Left, {0.3f, -0.7f, 0.7f}, {0, 1, 0.4f});
    return Gesture("Taunt.Beckon", 1.4f, Waiting(), out, in);
}

}  // namespace

List Slapping() {
    // Built on Waiting with the left arm replaced, so the right hand stays behind his back.
    const Pose shielded = Waiting().Fist(Left).Reach(Left, From::Head, {1.3f, -2.2f, 2.7f}, {0.3f, -1, 0});
    List clips{
        Loop("SlapStance.Ready", 1.6f, Ready()).Key(0.5f, Ready().Lean(6, 18).Head(0, -18)).Also(Breathing(1, 1)),
        Loop("SlapStance.Waiting", 1.6f, Waiting()).Also(Breathing(1, 1)),
        Slap("Slap.Forehand", 1.2f, 0.7f, 0, "SlapHitNormal"),
        Slap("Slap.Snap", 0.95f, 0.45f, 0, "SlapHitNormal"),
        Slap("MegaSlap.Haymaker", 1.7f, 1.3f, 0, "SlapHitMega"),
        Slap("MegaSlap.Leap", 1.6f, 1.1f, 0.3f, "SlapHitMega"),
        Slapped("Slapped.Stung", 1.4f, 0.7f),
        Slapped("Slapped.Rocked", 1.5f, 1.1f),
        Slapped("MegaSlapped.Staggered", 1.8f, 1.8f),
        Slapped("MegaSlapped.Spun", 1.9f, 1.2f, true),
        Loop("SlapShield", 1, shielded),
        Beckon()};
    for (const auto& mood : Moods()) clips.push_back(mood);
    return clips;
}

}  // namespace Clips
