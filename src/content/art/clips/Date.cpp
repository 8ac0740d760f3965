/*
 * Builds the clips of a date, his and hers, and the two controllers that play them. Date()
 * supplies the clips and the controllers ask for them by name, so both sides must use the same
 * strings. All embraces follow the one timetable in Embrace() and differ only in the poses put
 * into it. His come in a level and a stooping form, which HouseController() blends by "Stoop".
 */
#include "characters/AnimParams.h"
#include "content/art/clips/Clips.h"
#include "content/art/clips/Controllers.h"
#include "content/art/clips/Stances.h"
#include "modes/house/DateMoves.h"

namespace Clips {
namespace {

// Shared by his clips and hers, so that clips started together stay in step: the second lean in,
// at 0.52, comes at 3.12 s in each.
constexpr float EmbraceSeconds = 6;

Pose HandsBehind() { return Pose().Arm(Both, {0.2f, -1, -0.5f}, {-0.7f, -0.6f, -0.5f}); }

/// How a giant gets down to her height.
Pose Stooping(const Pose& pose) {
    // Each call replaces what the pose had. A pucker keeps its arms, but its lean of 13 becomes 24
    // and its head pitch of -14 becomes -42.
    return pose.Foot(Both, {0.1f, 0, 0}, 0, 22).Shift({0, -0.46f, -0.22f}).Hips(28).Lean(24).Head(-42);
}

/// Leans in, lingers, and comes away delighted.
Motion Embrace(std::string name, const Pose& ready, const Pose& close, const Pose& closer, const Pose& after) {
    const Pose bounce = after.Crouch(0.1f).Head(-8, 0, -10);
    // The two visits to `closer` are the lingering. The last key is `after`, so the clip does not
    // return to the neutral pose by itself.
    return Once(std::move(name), EmbraceSeconds, Pose())
        .Key(0.06f, ready)
        .Key(0.16f, close)
        .Key(0.28f, closer)
        .Key(0.4f, close)
        .Key(0.52f, closer)
        .Key(0.62f, after)
        .Key(0.7f, bounce)
        .Key(0.78f, after)
        .Key(0.86f, bounce)
        .Key(1, after);
}

Motion HisKiss(std::string name, const Pose& close) {
    const Pose triumph = Braced().Lean(-10).Head(-12, 25).Arm(Both, {0.8f, 0.7f, 0.1f}, {0.1f, 1, 0});
    return Embrace(std::move(name), HandsBehind().Lean(-6), close, close.Shrug(Both, 8), triumph);
}

Motion HisHug(std::string name, const Pose& body) {
    const Pose wide = Pose().Lean(-8).Open(Both).Arm(Both, {1, 0.1f, 0.4f}, {0.8f, 0.3f, 0.8f});
    const Pose close = body.Open(Both).Reach(Both, From::Chest, {0.1f, -0.08f, 0.36f}, {1, -0.3f, 0});
    // Hips() sets all three angles, so the body's own pitch is handed back while the roll becomes
    // 5.
    return Embrace(std::move(name), wide, close, close.Shrug(Both, 10).Hips(body.hipsTurn.x, 0, 5),
                   Flexing().Head(0, 25));
}

Pose Smitten() {
    return Pose()
        .Lean(-4, 0, 6)
        .Head(4, -30, 10)
        .Open(Both)
        .Reach(Both, From::Head, {0.9f, -0.7f, 0.6f}, {0.3f, -1, 0.4f});
}

Motion HerKiss() {
    // The hips rise by 0.05 to go with the pitched feet. Foot() below replaces the left leg alone,
    // so the right one keeps its pitch of 22.
    const Pose close = HandsBehind().Foot(Both, Vec3(0), 22).Shift({0, 0.05f, 0.03f}).Lean(15).Head(-16, 0, 10);
    return Embrace("HerKiss", HandsBehind(), close, close.Foot(Left, {0, 0.42f, -0.45f}, 70), Smitten());
}

Motion HerHug() {
    const Pose wide = Pose().Open(Both).Arm(Both, {1, 0.4f, 0.4f}, {0.7f, 0.6f, 0.7f});
    const Pose close = wide.Lean(6).Head(0, -45, -10).Arm(Both, {0.45f, 0.1f, 1}, {-0.9f, 0.15f, 0.6f});
    return Embrace("HerHug", wide, close, close.Foot(Left, {0, 0.36f, -0.42f}, 70), Smitten());
}

Pose Seated() {
    return Pose().Foot(Both, {0.03f, 0, 0.42f}).Crouch(0.42f).Lean(4).Reach(Both, From::Knee, {0, 0.08f, -0.08f});
}

Motion Piano() {
    // Measured from the ground, so that the hands keep their place while the body leans. A lift of
    // 0.36 puts them at a height of 1.16. The wrists and grip of `ready` survive, as Reach()
    // leaves them alone.
    const auto at = [](Pose pose, Limbs hand, float aside, float lift) {
        return pose.Reach(hand, From::Ground, {aside, 0.8f + lift, 0.46f}, {1, -0.4f, -0.4f});
    };
    const Pose ready = Seated().Wrist(Both, -90, 10).Grip(Both, 0.25f);
    const Pose low = at(at(ready.Lean(12, -8, 7).Head(8, -10, 8), Left, 0.34f, 0), Right, 0.14f, 0.14f);
    const Pose chord = at(ready.Lean(16).Head(14), Both, 0.22f, 0);
    const Pose flourish = at(ready.Lean(-8).Head(-22), Both, 0.3f, 0.36f);
    // Mirroring `low` swaps the raised hand. The key at 0.9 is mirrored too, so that the loop's
    // own return to `low` makes one more swap.
    return Loop("Piano", 2.4f, low)
        .Key(0.125f, low.Mirrored())
        .Key(0.25f, low)
        .Key(0.375f, low.Mirrored())
        .Key(0.5f, chord)
        .Key(0.7f, flourish)
        .Key(0.8f, chord, Ease::InQuad)
        .Key(0.9f, low.Mirrored());
}

Motion Sway() {
    const Pose left = Pose()
                          .Shift({-0.05f, 0, 0})
                          .Hips(0, 0, -2)
                          .Lean(0, 0, 11)
                          .Head(0, 0, 8)
                          .Open(Both)
                          .Arm(Both, {0.7f, 0.8f, 0.2f}, {0.1f, 1, 0.1f});
    return Loop("Sway", 1.2f, left).Key(0.5f, left.Mirrored());
}

Motion Coy() {
    const Pose left = HandsBehind().Shift({-0.04f, 0, 0}).Hips(0, -6, -4).Lean(-2, -6, 5).Head(3, 0, 7);
    return Loop("Coy", 2.6f, left).Key(0.5f, left.Mirrored());
}

/// A layer that shows nothing until a trigger starts the state of the same name.
Engine::AnimState& AddGesture(Engine::AnimLayer& layer, const char* trigger, List clips) {
    // Only an empty layer gets "None": a second gesture shares it, and a base layer keeps its own
    // first state.
    if (layer.states.empty()) layer.Add("None");
    layer.FromAny(trigger, {Engine::When(trigger)});
    return layer.Add(trigger, std::move(clips));
}

}  // namespace

List Date() {
    const Pose pucker = HandsBehind().Lean(13).Head(-14, 0, 8);
    return {
        HisKiss("HisKiss.Level", pucker),
        HisKiss("HisKiss.Stooping", Stooping(pucker)),
        HisHug("HisHug.Level", Pose().Lean(5).Head(4, -25, 14)),
        HisHug("HisHug.Stooping", Braced().Crouch(0.42f).Lean(10).Head(10, -15, 12)),
        HerKiss(),
        HerHug(),
        Loop("Sit", 3, Seated()).Also(Breathing(1, 1)),
        Piano(),
        Sway(),
        Coy(),
    };
}

Engine::ControllerRef HouseController() {
    // Built at the first call and shared by later ones, whereas DateController() makes a new
    // controller each time.
    static const Engine::ControllerRef controller = [] {
        auto made = std::make_shared<Engine::AnimatorController>();
        auto& layers = made->layers;
        AddLocomotion(layers[0]);
        layers[0].Add("Sit", {Named("Sit")});
        layers[0].FromAny("Sit", {Engine::When(AnimParams::SIT)}, 0.5f);
        AddGesture(layers[DateMoves::PianoLayer], AnimParams::PIANO, {Named("Piano")});
        AddGesture(layers[DateMoves::ByeLayer], AnimParams::BYE, {Named("Wave")});
        // Kiss and hug share a layer, so one replaces the other instead of playing over it.
        AddGesture(layers[DateMoves::BoyEmbraceLayer], AnimParams::KISS, Family("HisKiss")).Blend("Stoop");
        AddGesture(layers[DateMoves::BoyEmbraceLayer], AnimParams::HUG, Family("HisHug")).Blend("Stoop");
        return made;
    }();
    return controller;
}

Engine::ControllerRef DateController() {
    auto controller = std::make_shared<Engine::AnimatorController>();
    auto& layers = controller->layers;
    layers[0].Add("Idle", {Named("Coy")}).To("Walk", {Engine::When(AnimParams::WALK_STATE)});
    layers[0].Add("Walk", {Named("Walk")}).To("Idle", {Engine::Unless(AnimParams::WALK_STATE)});
    // In the base layer, so that swaying takes the place of standing or walking.
    AddGesture(layers[0], AnimParams::PIANO, {Named("Sway")});
    AddGesture(layers[DateMoves::ByeLayer], AnimParams::BYE, {Named("Wave")});
    AddGesture(layers[DateMoves::GirlEmbraceLayer], AnimParams::KISS, {Named("HerKiss")});
    AddGesture(layers[DateMoves::GirlEmbraceLayer], AnimParams::HUG, {Named("HerHug")});
    return controller;
}

}  // namespace Clips
