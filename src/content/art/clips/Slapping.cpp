#include "content/art/clips/Clips.h"
#include "content/art/clips/Stances.h"

// Two men slap by turns across a table.
namespace Clips {
namespace {

Pose Ready() {
    return Braced().Lean(4, 10).Head(0, -10).Open(Right).Arm(Right, {0.6f, -0.8f, 0.2f}, {0.3f, 0.9f, 0.6f});
}

/// Hands behind his back, and chin out.
Pose Waiting() { return Braced().Hips(8).Lean(8).Head(-14).Reach(Both, From::Hip, {-0.08f, 0, -0.16f}, {1, 0, -0.6f}); }

Motion Slap(std::string name, float seconds, float effort, const char* event) {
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
    return Once(std::move(name), seconds, Ready())
        .Key(0.4f, windUp)
        .Hold(0.47f)
        .Key(0.55f, contact, Ease::InQuad)
        .Event(event)
        .Key(0.65f, through, Ease::OutQuad)
        .Key(1, Waiting());
}

Motion Slapped(std::string name, float seconds, float force) {
    const Pose spun = Braced()
                          .Shift({0.06f * force, -0.08f, -0.06f * force})
                          .Lean(-8 * force, 22 * force, -10 * force)
                          .Head(-10, 50, -14)
                          .Open(Both)
                          .Arm(Both, {0.8f, -0.6f, 0.1f}, {0.7f, 0.2f, 0.6f});
    const Pose nursing = Braced().Lean(8, 8).Head(8, 14).Open(Left).Reach(Left, From::Head, {0.95f, -0.4f, 0.5f});
    return Once(std::move(name), seconds, Waiting())
        .Key(0.07f, spun, Ease::OutQuad)
        .Hold(0.22f)
        .Key(0.5f, nursing)
        .Key(0.75f, nursing.Head(4, -12))
        .Key(0.95f, Ready())
        .Event("ChangeTurnSlap");
}

Motion Beckon() {
    const Pose out = Waiting().Open(Left).Wrist(Left, 90).Arm(Left, {0.3f, -0.7f, 0.7f}, {0, 0.3f, 1});
    const Pose in = out.Wrist(Left, 90, 50).Arm(Left, {0.3f, -0.7f, 0.7f}, {0, 1, 0.4f});
    return Once("Taunt.Beckon", 1.4f, Waiting())
        .Key(0.2f, out)
        .Key(0.38f, in)
        .Key(0.54f, out)
        .Key(0.72f, in)
        .Key(1, Waiting());
}

}  // namespace

List Slapping() {
    return {Loop("SlapStance.Ready", 1.6f, Ready()).Key(0.5f, Ready().Lean(6, 18).Head(0, -18)).Also(Breathing(1, 1)),
            Loop("SlapStance.Waiting", 1.6f, Waiting()).Also(Breathing(1, 1)),
            Slap("Slap.Forehand", 1.2f, 0.7f, "SlapHitNormal"),
            Slap("MegaSlap.Haymaker", 1.7f, 1.3f, "SlapHitMega"),
            Slapped("Slapped.Stung", 1.5f, 0.7f),
            Slapped("MegaSlapped.Spun", 2.1f, 1.6f),
            Beckon()};
}

}  // namespace Clips
