#pragma once

#include "engine/animation/Clip.h"

#include <array>
#include <deque>
#include <optional>

namespace Engine {

/// A test of one animator parameter.
struct AnimCondition {
    enum class Test { Set, Clear, Above, Below, Equal };

    std::string parameter;
    Test test = Test::Set;
    float value = 0;
};

/// The bool is true, or the trigger of that name is pending (and is then used up).
inline AnimCondition When(std::string parameter) { return {std::move(parameter), AnimCondition::Test::Set, 0}; }
inline AnimCondition Unless(std::string parameter) { return {std::move(parameter), AnimCondition::Test::Clear, 0}; }
inline AnimCondition WhenAbove(std::string parameter, float value) {
    return {std::move(parameter), AnimCondition::Test::Above, value};
}
inline AnimCondition WhenBelow(std::string parameter, float value) {
    return {std::move(parameter), AnimCondition::Test::Below, value};
}
inline AnimCondition WhenEqual(std::string parameter, float value) {
    return {std::move(parameter), AnimCondition::Test::Equal, value};
}

struct AnimTransition {
    static constexpr float DefaultFade = 0.15f;

    std::string to;
    std::vector<AnimCondition> conditions;  ///< All must hold.
    float fade = DefaultFade;
    std::optional<float> exitTime;  ///< The normalised time that the state must have reached.
};

/// What a layer plays. A state without clips lets the layers below show through.
struct AnimState {
    std::string name;
    std::vector<ClipRef> clips;
    std::string selector;  ///< The float parameter that chooses among the clips.
    bool blends = false;
    float speed = 1;
    std::string speedParameter;
    std::vector<AnimTransition> transitions;

    /// Plays clip number `parameter`, rounded and clamped. A one-shot keeps the variant that it began with.
    AnimState& Variants(std::string parameter);
    /// Mixes the two clips on either side of `parameter`; the heavier one raises the events.
    AnimState& Blend(std::string parameter);
    /// Multiplies the speed by a float parameter, which counts as 1 until it is set.
    AnimState& SpeedFrom(std::string parameter);
    AnimState& To(std::string state, std::vector<AnimCondition> conditions, float fade = AnimTransition::DefaultFade);
    /// Moves on when the clip has played through once.
    AnimState& Then(std::string state, float fade = AnimTransition::DefaultFade);
};

struct AnimLayer {
    BoneMask mask = AllBones;
    float weight = 0;              ///< Until the rules set one. Layer 0 always weighs 1.
    std::deque<AnimState> states;  ///< The first is the one that the layer starts in.
    std::vector<AnimTransition> fromAnyState;

    AnimState& Add(std::string name, std::vector<ClipRef> clips = {});
    /// A trigger restarts the state if it is already playing; a bool that stays true does not.
    AnimLayer& FromAny(std::string state, std::vector<AnimCondition> conditions,
                       float fade = AnimTransition::DefaultFade);
};

/// The states of a model and the ways between them.
///
///     auto& base = controller.layers[0];
///     base.Add("Idle", idles).Blend("IdleType").To("Run", {When("Run")});
///     base.Add("Run", {run}).SpeedFrom("SpeedRun").To("Idle", {Unless("Run")});
///     base.Add("Hit", hits).Variants("HitType").Then("Idle");
///     base.FromAny("Hit", {When("Hit")});
struct AnimatorController {
    static constexpr int LayerCount = 4;

    std::array<AnimLayer, LayerCount> layers;
};

using ControllerRef = std::shared_ptr<const AnimatorController>;

}  // namespace Engine
