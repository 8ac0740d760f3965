/*
 * Supplies the clips of holding and pressing a weight, with one hand or two, and the park's
 * controller for them. Hold() and Press() share the pose Racked(), so a lift starts and ends where
 * the hold is.
 */
#include "content/art/clips/Clips.h"
#include "content/art/clips/Controllers.h"
#include "content/art/clips/Stances.h"

using Engine::Unless, Engine::When;

namespace Clips {
namespace {

/// The rules scale it to the length of a lift.
constexpr float LiftSeconds = 0.567f;

Pose Racked(Limbs limbs) {
    return HandsOnHips().Crouch(0.06f).Arm(limbs, {1, 0.12f, 0.12f}, {0.4f, 1, 0.05f}).Wrist(limbs, 0);
}

Motion Hold(std::string name, Limbs limbs) { return Loop(std::move(name), 2, Racked(limbs)).Also(Breathing(1, 1)); }

Motion Press(std::string name, Limbs limbs) {
    // A one-handed press tilts the chest, by -4.5 when low and 9 when high; with both hands the
    // load is even and it stays upright.
    const float sway = limbs == Both ? 0 : 9;
    const Pose low =
        Racked(limbs).Crouch(0.24f).Lean(6, 0, -sway / 2).Arm(limbs, {1, -0.15f, 0.15f}, {0.35f, 1, 0.05f});
    const Pose high =
        Racked(limbs).Crouch(0).Lean(-8, 0, sway).Head(-14, sway).Arm(limbs, {0.55f, 1, 0.05f}, {0.3f, 1, 0});
    // At speed 1 the weight is up at about 0.26 s and stays there until 0.34 s.
    return Once(std::move(name), LiftSeconds, Racked(limbs))
        .Key(0.14f, low)
        .Key(0.45f, high, Ease::OutCubic)
        .Hold(0.6f)
        .Key(1, Racked(limbs));
}

}  // namespace

List Lifting() {
    return {Hold("Load.One", Right), Hold("Load.Two", Both), Press("Lift.One", Right), Press("Lift.Two", Both)};
}

Engine::ControllerRef LiftingController() {
    static const Engine::ControllerRef lifting = [] {
        auto controller = std::make_shared<Engine::AnimatorController>();
        Engine::AnimLayer& base = controller->layers[0];
        AddLocomotion(base);
        // AddLocomotion() puts "Idle" first, so front() is that state only as long as the call
        // above comes before other additions.
        base.states.front().To("Load", {When("Loaded")});
        base.Add("Load", Family("Load")).Variants("LiftingType").To("Idle", {Unless("Loaded")});
        // A finished lift goes to "Load" even if "Loaded" has been cleared meanwhile; that state's
        // own transition then leads on to "Idle".
        base.Add("Lift", Family("Lift")).Variants("LiftingType").SpeedFrom("SpeedLifting").Then("Load", 0.05f);
        base.FromAny("Lift", {When("Lifting")}, 0.05f);
        return controller;
    }();
    return lifting;
}

}  // namespace Clips
