/*
 * Writes the clips of a boxing bout: punches, flinches, finishers, and a combo with the clip of
 * the one who takes it. Key times are fractions of a clip's length, and contacts go through Blow,
 * which announces them AimSeconds ahead. Combo and TakeCombo share their length, blow times and
 * targets, so the two boxers match when both clips start together.
 */
#include "content/art/clips/Blows.h"
#include "content/art/clips/Clips.h"
#include "content/art/clips/Stances.h"

// The bouts in the ring.
namespace Clips {
namespace {

constexpr float PunchSeconds = 0.46f;
constexpr float ComboSeconds = 2.9f;
// Each blow is cocked 0.05 before its time and its flinch peaks 0.03 after, so neighbours must lie
// more than 0.08 apart to keep the keys of either clip from crowding.
constexpr std::array ComboBlows{0.12f, 0.23f, 0.34f, 0.45f, 0.68f};

/// In the order of the "Boxed" clips, and of a model's hit effects.
enum Hit { Head, Ribs, Gut };
// Marks and Rises are indexed by Hit and must keep its order.
constexpr std::array Marks{Mark::Chin, Mark::Chest, Mark::Belly};
constexpr std::array Rises{0.25f, -0.05f, -0.35f};

// `effort` deepens the crouch and the twist: a right at 1.2 turns 26 * 1.2 = 31.2 degrees. The
// head turns back by as much, so that the face stays on the opponent.
Pose Cocked(Limbs arm, float effort) {
    const float twist = (arm == Left ? -20 : 26) * effort;
    return BoxingGuard()
        .Shift({0, -0.09f - 0.03f * effort, -0.04f})
        .Lean(4, twist)
        .Head(0, -twist)
        .Arm(arm, {0.5f, -0.8f, -0.3f * effort}, {0, 0.5f, 1});
}

// The lean turns against that of Cocked, so the body unwinds through the blow.
Pose Uppercut(Limbs arm) {
    return Punch(arm, 0)
        .Shift({0, 0, 0.12f})
        .Lean(-12, arm == Left ? 40 : -46)
        .Wrist(arm, 60)
        .Arm(arm, {0.1f, 0.8f, 0.7f}, {0, 1, 0.1f});
}

Motion Throw(std::string name, Limbs arm, Hit hit, float effort) {
    Motion punch = Once(std::move(name), PunchSeconds, BoxingGuard());
    punch.Key(0.2f, Cocked(arm, effort), Ease::OutQuad);
    // The aim falls at 0.44 - 0.12 / 0.46, about 0.18, which is just before the cocked key at 0.2.
    // A shorter PunchSeconds moves it earlier still, and below about 0.27 s it would come before
    // the clip starts.
    return Blow(punch, PunchSeconds, 0.44f, Punch(arm, Rises[hit]), arm, Marks[hit])
        .Event("BoxingHit", hit)
        .Hold(0.56f)
        .Key(1, BoxingGuard());
}

// `turn` gives the side the blow came from: a head hit uses it in full, a rib hit by half and a
// gut hit not at all.
Pose Struck(Hit hit, float turn) {
    const Pose loose = BoxingGuard().Arm(Both, {0.7f, -0.8f, 0.3f}, {0.3f, 0.6f, 0.8f});
    if (hit == Head) return loose.Shift({0, -0.08f, -0.07f}).Lean(-16, turn / 2).Head(-26, turn);
    if (hit == Ribs) return loose.Shift({0, -0.1f, -0.14f}).Lean(-10, turn / 2, 8).Head(16);
    return BoxingGuard()
        .Shift({0, -0.18f, -0.16f})
        .Hips(14)
        .Lean(20)
        .Head(-22)
        .Reach(Both, From::Chest, {0.1f, -0.2f, 0.1f});
}

Motion Flinch(std::string name, Hit hit) {
    return Once(std::move(name), 0.4f, BoxingGuard())
        .Key(0.18f, Struck(hit, 26), Ease::OutQuad)
        .Hold(0.35f)
        .Key(1, BoxingGuard());
}

// There is no key back to the guard, because BoxingController goes on to "Win" from here. The
// wind-up is held until 0.5, exactly when the aim is announced: 0.6 - 0.12 / 1.2.
Motion Finisher(std::string name, const Pose& windUp, const Pose& through) {
    constexpr float Seconds = 1.2f;
    Motion blow = Once(std::move(name), Seconds, BoxingGuard());
    blow.Key(0.35f, windUp).Hold(0.5f);
    return Blow(blow, Seconds, 0.6f, Punch(Right, Rises[Head]), Right, Mark::Chin)
        .Event("BoxingHit", Head)
        .Event("FinishOff")
        .Key(0.72f, through, Ease::OutQuad);
}

// Needs one entry for each of ComboBlows, as the index is not checked.
Hit ComboHit(std::size_t blow) { return std::array{Ribs, Head, Gut, Head, Head}[blow]; }

Motion Combo() {
    Motion combo = Once("Box.Combo", ComboSeconds, BoxingGuard());
    for (std::size_t i = 0; i < ComboBlows.size(); ++i) {
        const bool isLast = i + 1 == ComboBlows.size();
        // The hands go left, right, left, right, right: the last blow breaks the alternation so
        // that the right can carry on into the uppercut.
        const Limbs arm = i % 2 || isLast ? Right : Left;
        combo.Key(ComboBlows[i] - 0.05f, isLast ? Cocked(arm, 2).Crouch(0.3f) : Cocked(arm, 1));
        // The event's text holds the hand and then whether the blow is the last: 00, 10, 00, 10,
        // 11.
        Blow(combo, ComboSeconds, ComboBlows[i], Punch(arm, Rises[ComboHit(i)]), arm, Marks[ComboHit(i)])
            .Event("ActionCombo", 0, {arm == Left ? '0' : '1', isLast ? '1' : '0'});
    }
    return combo.Key(0.75f, Uppercut(Right).Fly({0, 0.2f, 0}), Ease::OutQuad).Key(0.92f, BoxingGuard());
}

Motion TakeCombo() {
    Motion reel = Once("Box.TakeCombo", ComboSeconds, BoxingGuard());
    // The guard key at the moment of contact ends the recovery from the blow before, and keeps the
    // body from drifting into the next flinch too early.
    for (std::size_t i = 0; i < ComboBlows.size(); ++i)
        reel.Key(ComboBlows[i], BoxingGuard().Head(-6))
            .Key(ComboBlows[i] + 0.03f, Struck(ComboHit(i), i == 1 ? 30 : -30), Ease::OutQuad);
    return reel.Key(0.77f, Floored().Fly({0, 0.2f, -0.3f}, {-55, 0, 0}), Ease::OutQuad)
        .Key(0.86f, Floored(), Ease::InQuad)
        .Hold(1)
        .Event("StandUp");
}

}  // namespace

// Family keeps this order, so the place within a family is the variant's number: "Punch.Ribs" is
// 2.
List Boxing() {
    const Pose reared = Cocked(Right, 2.2f).Foot(Left, {0.05f, 0.25f, 0.2f}).Arm(Right, {1, 0.2f, -0.6f}, {0.2f, 1, 0});
    return {Throw("Punch.Jab", Left, Head, 0.5f),
            Throw("Punch.Cross", Right, Head, 1.2f),
            Throw("Punch.Ribs", Left, Ribs, 1),
            Throw("Punch.Gut", Right, Gut, 1),
            Flinch("Boxed.Head", Head),
            Flinch("Boxed.Ribs", Ribs),
            Flinch("Boxed.Gut", Gut),
            Finisher("Finisher.Uppercut", Cocked(Right, 2).Crouch(0.34f), Uppercut(Right).Fly({0, 0.3f, 0})),
            Finisher("Finisher.Haymaker", reared, Punch(Right, 0).Lean(26, -60)),
            Combo(),
            TakeCombo()};
}

}  // namespace Clips
