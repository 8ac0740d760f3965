#include "content/art/clips/Blows.h"
#include "content/art/clips/Clips.h"
#include "content/art/clips/Controllers.h"
#include "content/art/clips/Stances.h"

// The punching champion's last punch and the kick champion's kicks.
namespace Clips {

using Engine::AnimLayer, Engine::AnimState, Engine::ControllerRef, Engine::When;

namespace {

constexpr float KickSeconds = 0.5f;
constexpr float SpinSeconds = 0.7f;

/// The charge before the punch: deeper the more power there is.
Motion Charge(std::string name, float depth) {
    Pose coiled = BoxingGuard()
                      .Shift({0, -0.12f * depth, -0.1f * depth})
                      .Lean(6, 35 * depth)
                      .Head(0, -30 * depth)
                      .Arm(Right, {0.4f, -0.6f, -0.6f}, {0, 0.6f, 1});
    return Loop(std::move(name), 0.6f, coiled)
        .Key(0.5f, coiled.Shift({0, -0.12f * depth - 0.02f, -0.1f * depth}))
        .Key(1, coiled);
}

/// Wound up for a long time in slow motion, so that the blow is seen; time runs again as it lands.
Motion FinalPunch() {
    Pose windUp = BoxingGuard()
                      .Shift({0, -0.16f, -0.12f})
                      .Lean(8, 50)
                      .Head(0, -40)
                      .Arm(Right, {0.4f, -0.5f, -0.8f}, {0, 0.6f, 1});
    Pose through = Punch(Right, 0.1f).Shift({0, -0.04f, 0.18f}).Lean(-6, -40).Head(0, 20);
    // At a twentieth of the speed the blow takes two seconds to land.
    return Once("ChampionPunch", 1.2f, windUp)
        .Key(0.04f, windUp)
        .Key(0.085f, through, Ease::InQuad)
        .Event("ResetTimeScale")
        .Event("Punch")
        .Hold(0.5f)
        .Key(1, BoxingGuard());
}

Pose KickReady() { return BoxingGuard().Foot(Right, {0, 0, -0.1f}, 20); }

Motion Kick(std::string name, int side, float height) {
    const Pose ready = KickReady();
    Pose chamber = ready.Lean(-6, -10).Foot(Right, {0.05f, height * 0.6f, 0.25f}, 0, 20);
    // The leg straight: as high as it goes, as far forward as a leg reaches.
    const float reach = std::sqrt(std::max(0.0f, 1 - (1 - height) * (1 - height)));
    Pose extended = ready.Lean(-18, -20).Foot(Right, {0.02f, height, reach}, -30, 10);
    Motion kick = Once(std::move(name), KickSeconds, ready);
    kick.Key(0.15f, chamber, Ease::OutQuad).Key(0.25f, extended, Ease::OutQuad).Event("GymHandClick");
    // A repetition already nudges the bag straight back; a kick from the side swings it aside too.
    if (side != 0) kick.Event("PunchingBag", side);
    return kick.Hold(0.6f).Key(1, ready);
}

Motion SpinKick() {
    const Pose ready = KickReady();
    Pose wound = ready.Lean(4, 30).Head(0, -40);
    Pose out = ready.Lean(-20, 0).Foot(Right, {0.15f, 0.7f, 0.9f}, -20, 30).Fly({0, 0.08f, 0}, {0, 200, 0});
    return Once("KickSpin.Round", SpinSeconds, ready)
        .Key(0.1f, wound)
        .Key(0.3f, out, Ease::OutQuad)
        .Event("GymHandClick")
        .Event("PunchingBag", 2)
        .Key(0.8f, ready.Fly({}, {0, 360, 0}))
        .Key(1, ready.Fly({}, {0, 360, 0}));
}

/// Off the ground, one leg out, for as long as the flight lasts.
Motion FlyingKick() {
    const Pose crouch = Braced().Crouch(0.25f).Lean(10).Arm(Both, {0.6f, -0.7f, -0.4f}, {0.2f, 0.5f, 0.8f});
    Pose air = BoxingGuard()
                   .Lean(-32)
                   .Foot(Right, {0, 0.45f, 0.88f}, -30, 0)
                   .Foot(Left, {0, 0.35f, -0.35f}, 0, 0)
                   .Fly({0, 0.9f, 0.6f});
    return Once("FlyingKick", 1.2f, crouch).Key(0.3f, air, Ease::OutQuad).Hold(0.9f).Key(1, air.Fly({0, 0.7f, 0.9f}));
}

}  // namespace

List Champions() {
    Motion deep = Charge("Charge.Deep", 1);
    return {Charge("Charge.Light", 0.3f),     deep,       FinalPunch(), Kick("KickTrain.Front", 0, 0.5f),
            Kick("KickTrain.High", 1, 0.75f), SpinKick(), FlyingKick()};
}

ControllerRef PunchingChampionController() {
    static const ControllerRef controller = [] {
        auto made = std::make_shared<Engine::AnimatorController>();
        auto& layers = made->layers;
        AnimLayer& base = layers[0];
        AddLocomotion(base);
        AddResults(base);
        layers[1].Add("Charge", {Named("Charge.Light"), Named("Charge.Deep")}).Blend("Power_Punch");
        layers[1].Add("Punch", {Named("ChampionPunch")});
        layers[1].FromAny("Punch", {When("Punch")}, 0.05f);
        return made;
    }();
    return controller;
}

ControllerRef KickChampionController() {
    static const ControllerRef controller = [] {
        auto made = std::make_shared<Engine::AnimatorController>();
        auto& layers = made->layers;
        AnimLayer& base = layers[0];
        base.Add("Idle", {Named("Spar.Guard")}).To("Run", {When("Run")});
        base.Add("Run", {Named("Run")}).SpeedFrom("SpeedRun").To("FlyingKick", {When("FlyingKick")}, 0.1f);
        base.Add("FlyingKick", {Named("FlyingKick")});
        // A power tap: the training layer weighs nothing by then, so the bag is not kicked.
        base.Add("Charge", {Named("Charge.Light")}).Then("Idle");
        base.FromAny("Charge", {When("Train")}, 0.05f);
        base.FromAny("FlyingKick", {When("FlyingKick")}, 0.1f);
        AddResults(base);
        AnimLayer& training = layers[1];
        training.weight = 1;
        // A kick always lands before the next tap, which waits for it, cuts in.
        constexpr float Snap = 0.05f, Landed = 0.45f;
        training.Add("Ready", {Named("Spar.Guard")})
            .To("Train", {When("Train")}, Snap)
            .To("KickRotate", {When("KickRotate")}, Snap);
        for (auto [state, clips] : {std::pair<const char*, Clips::List>{"Train", Family("KickTrain")},
                                    {"KickRotate", {Named("KickSpin.Round")}}}) {
            AnimState& kick = training.Add(state, clips).Variants("TrainType").SpeedFrom("SpeedGym").Then("Ready");
            for (const char* next : {"Train", "KickRotate"})
                kick.transitions.push_back({next, {When(next)}, Snap, Landed});
        }
        return made;
    }();
    return controller;
}

}  // namespace Clips
