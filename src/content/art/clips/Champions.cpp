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
    // The shoulders turned away, the fist drawn back past the ear, the weight on the back foot.
    const Pose coiled = BoxingGuard()
                            .Shift({0.02f, -0.14f, -0.12f})
                            .Lean(2, 50)
                            .Head(2, -45)
                            .Arm(Right, {0.5f, -0.2f, -0.85f}, {0.1f, 0.85f, 0.7f})
                            .Arm(Left, {0.2f, -0.5f, 0.8f}, {-0.2f, 0.6f, 0.8f});
    const Pose windUp = coiled.Shift({0.03f, -0.2f, -0.18f}).Lean(0, 62).Head(4, -55);
    // The weight thrown forward through the fist, up on the toes of the back foot.
    const Pose strike = Punch(Right, 0.1f)
                            .Shift({0, -0.1f, 0.22f})
                            .Lean(16, -45)
                            .Head(-6, 38)
                            .Foot(Right, {0.08f, 0, -0.2f}, 35, 40)
                            .Arm(Left, {0.3f, -0.8f, -0.2f}, {-0.3f, 0.8f, 0.5f});
    const Pose through = strike.Shift({0, -0.13f, 0.28f}).Lean(22, -55).Head(-10, 45);
    // At a twentieth of the speed the blow takes two seconds to land.
    return Once("ChampionPunch", 1.2f, coiled)
        .Key(0.04f, windUp, Ease::OutQuad)
        .Key(0.085f, strike, Ease::InQuad)
        .Event("ResetTimeScale")
        .Event("Punch")
        .Key(0.2f, through, Ease::OutQuad)
        .Hold(0.5f)
        .Key(1, BoxingGuard());
}

Pose KickReady() { return BoxingGuard().Foot(Right, {0, 0, -0.1f}, 20); }

Motion Kick(std::string name, int side, float height) {
    const Pose ready = KickReady();
    // The knee drawn up high with the foot tucked under it; then the leg shoots out straight, the body leaning
    // back to let it; then the knee comes back in before the foot is set down. One from the side swings round.
    const Pose chamber = ready.Shift({0, -0.05f, -0.04f})
                             .Lean(-4, -15 - 20 * float(side))
                             .Foot(Right, {0.04f + 0.2f * float(side), height * 0.8f, 0.2f}, 35, 10 + 40 * float(side));
    // As far out as the leg reaches from hips drawn back, so that they hardly sink.
    constexpr float Hips = 0.9f, Back = 0.12f, Stretch = 1;
    const float reach = std::sqrt(std::max(0.0f, Stretch - (Hips - height) * (Hips - height)));
    const float outward = side != 0 ? 0.45f : 0.03f;
    const Pose extended = ready.Shift({0, -0.02f, -Back})
                              .Lean(-24, -25 - 20 * float(side), -12 * float(side))
                              .Head(16, 10 + 20 * float(side))
                              .Foot(Right, {outward * reach, height, std::sqrt(1 - outward * outward) * reach}, -45,
                                    6 + 50 * float(side));
    Motion kick = Once(std::move(name), KickSeconds, ready);
    kick.Key(0.18f, chamber, Ease::OutQuad).Key(0.3f, extended, Ease::OutQuad).Event("GymHandClick");
    // A repetition already nudges the bag straight back; a kick from the side swings it aside too.
    if (side != 0) kick.Event("PunchingBag", side);
    return kick.Hold(0.5f).Key(0.72f, chamber).Key(1, ready);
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

/// Off the ground, the front leg straight out and the back one tucked, for as long as the flight lasts.
Motion FlyingKick() {
    const Pose crouch = Braced().Crouch(0.25f).Lean(10).Arm(Both, {0.6f, -0.7f, -0.4f}, {0.2f, 0.5f, 0.8f});
    const Pose takeOff = BoxingGuard().Lean(-10).Foot(Right, {0.04f, 0.55f, 0.25f}, 35, 10).Fly({0, 0.5f, 0.3f});
    const Pose air = BoxingGuard()
                         .Shift({0, 0, -0.12f})
                         .Lean(-34, -20)
                         .Head(24, 15)
                         .Foot(Right, {0.03f, 0.9f, 0.98f}, -50, 6)
                         .Foot(Left, {0.05f, 0.22f, -0.5f}, 60, 10)
                         .Arm(Left, {0.4f, -0.3f, -0.8f}, {0.2f, 0.2f, 0.9f})
                         .Fly({0, 0.9f, 0.6f});
    return Once("FlyingKick", 1.2f, crouch)
        .Key(0.15f, takeOff, Ease::OutQuad)
        .Key(0.3f, air, Ease::OutQuad)
        .Hold(0.9f)
        .Key(1, air.Fly({0, 0.7f, 0.9f}));
}

}  // namespace

List Champions() {
    Motion deep = Charge("Charge.Deep", 1);
    return {Charge("Charge.Light", 0.3f),     deep,       FinalPunch(), Kick("KickTrain.Front", 0, 0.65f),
            Kick("KickTrain.High", 1, 0.95f), SpinKick(), FlyingKick()};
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
        for (const auto& [state, clips] : {std::pair<const char*, Clips::List>{"Train", Family("KickTrain")},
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
