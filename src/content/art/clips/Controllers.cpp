#include "content/art/clips/Controllers.h"

#include "content/art/clips/Clips.h"

using namespace Engine;

namespace Clips {
namespace {

template <class Fill> ControllerRef Make(Fill fill) {
    auto controller = std::make_shared<AnimatorController>();
    fill(controller->layers);
    return controller;
}

}  // namespace

void AddLocomotion(AnimLayer& layer) {
    layer.Add("Idle", Family("Idle")).Variants("IdleType").To("Run", {When("Run")}).To("Walk", {When("Walk")});
    layer.Add("Walk", {Named("Walk")}).To("Run", {When("Run")}).To("Idle", {Unless("Walk")});
    layer.Add("Run", {Named("Run"), Named("Treadmill")})
        .Variants("Treadmill")
        .SpeedFrom("SpeedRun")
        .To("Idle", {Unless("Run")});
}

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

ControllerRef CheerController() {
    static const ControllerRef controller =
        Make([](auto& layers) { layers[0].Add("Cheer", Family("Cheer")).Variants("CheerType"); });
    return controller;
}

ControllerRef ControllerOf(const ClipRef& clip) {
    return Make([&](auto& layers) { layers[0].Add(clip->name, {clip}); });
}

std::vector<ControllerRef> ModeControllers() {
    // The rules pick these by number. A mode without clips of its own stands, walks, wins and loses as in the hub.
    return {
        HubController(),  // 0: hubs, gym, race, punching champion's training
        HubController(),  // 1: TODO(boxing)
        HubController(),  // 2: TODO(slap); also the win screen
        HubController(),  // 3: TODO(photo): studio and storyline
        HubController(),  // 4: TODO(boxing): the hub's demonstration
        HubController(),  // 5: TODO(sumo); also the lose screen
        HubController(),  // 6: TODO(balloon): pumping
        HubController(),  // 7: TODO(house)
        HubController(),  // 8: city walkers
        HubController(),  // 9: TODO(champions): the final punch
        HubController(),  // 10: TODO(champions): kicks
    };
}

}  // namespace Clips
