/*
 * Builds the state machines that choose which clips people play in each mode. Conditions and
 * numbers set by the rules drive the transitions, and the layers above the first add arm work or
 * whole stances over the base. AddLocomotion, AddResults and AddPumping put shared groups of
 * states into a layer. Except in ControllerOf, a controller is built on first use, kept in a
 * function's static and shared by everybody who asks for it.
 */
#include "content/art/clips/Controllers.h"

#include "content/art/clips/Clips.h"
#include "content/art/people/Body.h"

using namespace Engine;

namespace Clips {
namespace {

// `fill` runs at once, before the controller is handed out, so a lambda may safely capture its
// caller's arguments by reference.
template <class Fill> ControllerRef Make(Fill fill) {
    auto controller = std::make_shared<AnimatorController>();
    fill(controller->layers);
    return controller;
}

ControllerRef SlapController() {
    static const ControllerRef controller = Make([](auto& layers) {
        AnimLayer& base = layers[0];
        base.Add("Idle", Family("SlapStance")).Blend("IdleType");
        const std::array<const char*, 3> moves[] = {{"NormalSlap", "Slap", "NormalSlapType"},
                                                    {"MegaSlap", "MegaSlap", "MegaSlapType"},
                                                    {"NormalHit", "Slapped", "NormalHitType"},
                                                    {"MegaHit", "MegaSlapped", "MegaHitType"},
                                                    {"Provocation", "Taunt", "ProvocationType"}};
        // The first name serves as both state and trigger. "NormalHit" plays a clip of the family
        // "Slapped", chosen by "NormalHitType", and falls back to "Idle" at its end.
        for (auto [trigger, family, variant] : moves) {
            base.Add(trigger, Family(family)).Variants(variant).Then("Idle");
            base.FromAny(trigger, {When(trigger)}, 0.06f);
        }
        // A mood never cuts in on a move.
        AnimState& idle = base.states.front();
        for (const auto& [mood, family] :
             {std::pair<std::string, const char*>{"HappySlap", "Gloat"}, {"SadSlap", "Sulk"}}) {
            // The parameter is named after the mood, so "HappySlap" picks its "Gloat" clip by
            // "HappySlapType".
            base.Add(mood, Family(family)).Variants(mood + "Type").Then("Idle");
            idle.To(mood, {When(mood)});
        }
        AddResults(base);
        // The mask limits the layer to the left arm from the collar down, so the shield can go up
        // while the base layer moves the rest of the body.
        layers[1].mask = People::Body::Of({})->Branch(BoneOf(People::Left, People::Bones::Collar));
        layers[1].Add("Shield", {Named("SlapShield")});
    });
    return controller;
}

ControllerRef BoxingController() {
    static const ControllerRef controller = Make([](auto& layers) {
        // A punch always lands and a flinch is always seen, so that neither boxer can pin the other down.
        constexpr float PunchLanded = 0.6f, FlinchSeen = 0.35f, Snap = 0.05f;
        AnimLayer& base = layers[0];
        base.Add("Idle", {Named("Spar.Guard")})
            .To("Hit", {When("Hit")}, Snap)
            .To("Boxing", {When("AttackBoxing")}, Snap);
        // Throw makes contact at 0.44 and holds it until 0.56, so a hit taken earlier waits until
        // 0.6, about 0.28 s into the punch. If those keys move later, PunchLanded must follow.
        base.Add("Boxing", Family("Punch"))
            .Variants("BoxingType")
            .Then("Idle", Snap)
            .transitions.push_back({"Hit", {When("Hit")}, Snap, PunchLanded});
        // FlinchSeen is where the hold in Flinch ends: 0.35 of 0.4 s, or 0.14 s. From then on a
        // waiting attack may cut the recovery short.
        base.Add("Hit", Family("Boxed"))
            .Variants("HitType")
            .Then("Idle")
            .transitions.push_back({"Boxing", {When("AttackBoxing")}, Snap, FlinchSeen});
        base.Add("Finish", Family("Finisher")).Variants("FinishType").Then("Win");
        base.Add("Combo", {Named("Box.Combo")}).Then("Idle");
        // Without a Then he stays on the floor at the end of the clip until "StandUp" comes.
        base.Add("HitCombo", {Named("Box.TakeCombo")}).To("StandUp", {When("StandUp")});
        base.Add("StandUp", {Named("Spar.GetUp")}).Then("Idle").speed = 2;
        // These start from any state and have no landing time to wait for, so they cut into a
        // punch or a flinch.
        base.FromAny("Finish", {When("AttackFinish")});
        base.FromAny("Combo", {When("Combo")});
        base.FromAny("HitCombo", {When("HitCombo")});
        AddResults(base);
    });
    return controller;
}

ControllerRef SparringController() {
    static const ControllerRef controller = Make([](auto& layers) {
        AnimLayer& base = layers[0];
        const List hits = Family("SparHit");
        // The last clip of the family must be the one that ends on the floor, for its number is
        // taken from the count: with four clips it is 3.
        const float floored = float(hits.size() - 1);
        base.Add("Idle", {Named("Spar.Guard")});
        base.Add("Combo", Family("SparCombo")).Variants("ComboType").Then("Idle");
        base.Add("Hit", hits).Variants("HitType").Then("Idle");
        base.Add("Down", {hits.back()}).To("StandUp", {When("StandUp")});
        base.Add("StandUp", {Named("Spar.GetUp")}).Then("Idle");
        base.FromAny("Combo", {When("Combo")});
        // A flooring hit meets the conditions of "Hit" too, so this narrower transition has to be
        // listed first. "Down" then waits for "StandUp", where "Hit" would return to "Idle" by
        // itself.
        base.FromAny("Down", {WhenEqual("HitType", floored), When("Hit")});
        base.FromAny("Hit", {When("Hit")});
    });
    return controller;
}

ControllerRef SumoController() {
    static const ControllerRef controller = Make([](auto& layers) {
        AddLocomotion(layers[0]);
        AddResults(layers[0]);
        // The push loops by itself; the rules stop the clock between taps, and the winner lets go.
        layers[1].Add("Push", {Named("SumoPush.Shove")}).To("Done", {When("Win")}, 0.3f);
        // A state without a clip, so that the layer no longer poses the arms.
        layers[1].Add("Done");
        layers[2].Add("Stance", {Named("SumoStance.Squat")});
    });
    return controller;
}

ControllerRef SteadyPumpController() {
    static const ControllerRef controller = Make([](auto& layers) {
        AddLocomotion(layers[0]);
        layers[1].Add("Pump", {Named("HandPump.Steady")});
    });
    return controller;
}

// `pump` is the first part of the clip names: "HandPump" needs "HandPump.Ready", "HandPump.Down"
// and "HandPump.Up". Both pumps listen to the same conditions.
void AddPumping(AnimLayer& layer, const std::string& pump) {
    constexpr float Fade = 0.02f;
    layer.Add("Ready", {Named(pump + ".Ready")}).To("PumpDown", {When("PumpDown")}, Fade);
    // However short the tap, the stroke is pressed home.
    layer.Add("PumpDown", {Named(pump + ".Down")})
        .SpeedFrom("SpeedPump")
        .transitions.push_back({"PumpUp", {When("PumpUp")}, Fade, 1});
    // The upstroke has no such limit, so a quick next tap can cut it off anywhere.
    layer.Add("PumpUp", {Named(pump + ".Up")}).SpeedFrom("SpeedPump").To("PumpDown", {When("PumpDown")}, Fade);
    // "Burst" has no clip, which leaves the body to the result on the base layer. Once "Lose" is
    // cleared the pump is ready for another round.
    layer.Add("Burst").To("Ready", {Unless("Lose")});
    layer.FromAny("Burst", {When("Lose")});
}

}  // namespace

// "Sprint" must come before "Run" among the ways out of "Idle": it needs both conditions, and the
// plain "Run" would match first. A walker passes into "Run" only, and both fast gaits end in
// "Idle".
void AddLocomotion(AnimLayer& layer) {
    layer.Add("Idle", Family("Idle"))
        .Variants("IdleType")
        .To("Sprint", {When("Run"), When("Sprint")})
        .To("Run", {When("Run")})
        .To("Walk", {When("Walk")});
    layer.Add("Walk", {Named("Walk")}).To("Run", {When("Run")}).To("Idle", {Unless("Walk")});
    // "Treadmill" is the number of the variant here: 0 plays "Run" and 1 plays "Treadmill".
    layer.Add("Run", {Named("Run"), Named("Treadmill")})
        .Variants("Treadmill")
        .SpeedFrom("SpeedRun")
        .To("Idle", {Unless("Run")});
    // The race's, by build: "IdleType" 0 for the slight and 1 for the heavy.
    layer.Add("Sprint", Family("Sprint")).Variants("IdleType").SpeedFrom("SpeedRun").To("Idle", {Unless("Run")});
}

// Adds "Lose" last, which PumpController relies on. Neither state gets a way out here, so a result
// stays until something the caller adds, or another FromAny, ends it.
void AddResults(AnimLayer& layer) {
    for (std::string result : {"Win", "Lose"}) {
        layer.Add(result, Family(result)).Variants(result + "Type");
        layer.FromAny(result, {When(result)}, 0.25f);
    }
}

ControllerRef HubController() {
    static const ControllerRef controller = Make([](auto& layers) {
        AddLocomotion(layers[0]);
        AddResults(layers[0]);
        layers[1].Add("Barbell", Family("Barbell")).Variants("TypeLifting").SpeedFrom("SpeedGym");
        layers[2].Add("Dumbbell", Family("Dumbbell")).Variants("TypeDumbbell").SpeedFrom("SpeedGym");
    });
    return controller;
}

ControllerRef PumpController() {
    static const ControllerRef controller = Make([](auto& layers) {
        AddLocomotion(layers[0]);
        AddResults(layers[0]);
        // The last state is "Lose", because AddResults has just run; a state added in between
        // would get this way out instead.
        layers[0].states.back().To("Idle", {Unless("Lose")});
        AddPumping(layers[1], "HandPump");
        AddPumping(layers[2], "FootPump");
        layers[3].Add("Carry", {Named("Carry")});
        // Only the right arm holds the string, so the legs and the other arm still walk or run.
        layers[3].mask = People::Body::Of({})->Branch(BoneOf(People::Right, People::Bones::Collar));
    });
    return controller;
}

// Unlike SumoController it keeps everything on one layer. "Push" and "Win" last as long as their
// conditions hold, while "Fail" lies there until "StandUp".
ControllerRef SumoPairController() {
    static const ControllerRef controller = Make([](auto& layers) {
        AnimLayer& base = layers[0];
        base.Add("Idle", {Named("SumoStance.Squat")}).To("Push", {When("Push")}).To("Win", {When("Win")});
        base.Add("Push", {Named("SumoPush.Shove")}).To("Idle", {Unless("Push")});
        base.Add("Win", {Named("Win.Shiko")}).To("Idle", {Unless("Win")});
        base.Add("Fail", {Named("SumoHit.Out")}).To("StandUp", {When("StandUp")});
        base.Add("StandUp", {Named("Sumo.GetUp")}).Then("Idle");
        base.FromAny("Fail", {When("Fail")});
    });
    return controller;
}

ControllerRef CheerController() {
    static const ControllerRef controller =
        Make([](auto& layers) { layers[0].Add("Cheer", Family("Cheer")).Variants("CheerType"); });
    return controller;
}

// Not kept in a static, since each clip needs a controller of its own: every call makes a new one.
ControllerRef ControllerOf(const ClipRef& clip) {
    return Make([&](auto& layers) { layers[0].Add(clip->name, {clip}); });
}

// The place in the list is the number, so a new mode belongs at the end; one put in between would
// shift all that follow. 0 and 8 are the same shared object.
std::vector<ControllerRef> ModeControllers() {
    // The rules pick these by number. A mode without clips of its own stands, walks, wins and loses as in the hub.
    return {
        HubController(),               // 0: hubs, gym, race, punching champion's training
        BoxingController(),            // 1
        SlapController(),              // 2: also the win screen
        PumpController(),              // 3: pumping; also the studio and the storyline
        SparringController(),          // 4: the hub's demonstration
        SumoController(),              // 5: also the lose screen
        SteadyPumpController(),        // 6: an extra who pumps
        HouseController(),             // 7: the date
        HubController(),               // 8: city walkers
        PunchingChampionController(),  // 9: the final punch
        KickChampionController(),      // 10: kicks
    };
}

}  // namespace Clips
