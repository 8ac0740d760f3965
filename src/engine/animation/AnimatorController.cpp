/*
 * Fills in a controller's states and transitions through chained calls. Methods on a state return
 * that state, whereas Add on a layer returns the new state, so the calls after it configure the
 * state and no longer the layer.
 */
#include "engine/animation/AnimatorController.h"

namespace Engine {

AnimState& AnimState::Variants(std::string parameter) {
    selector = std::move(parameter);
    return *this;
}

AnimState& AnimState::Blend(std::string parameter) {
    blends = true;
    return Variants(std::move(parameter));
}

AnimState& AnimState::SpeedFrom(std::string parameter) {
    speedParameter = std::move(parameter);
    return *this;
}

AnimState& AnimState::To(std::string state, std::vector<AnimCondition> conditions, float fade) {
    transitions.push_back({std::move(state), std::move(conditions), fade});
    return *this;
}

AnimState& AnimState::Then(std::string state, float fade) {
    // No conditions and an exit time of 1: only the playing time holds this transition back.
    transitions.push_back({std::move(state), {}, fade, 1.0f});
    return *this;
}

AnimState& AnimLayer::Add(std::string name, std::vector<ClipRef> clips) {
    // A deque keeps references to its elements valid when it grows at the end, so a state returned
    // earlier can still be configured.
    return states.emplace_back(AnimState{std::move(name), std::move(clips)});
}

AnimLayer& AnimLayer::FromAny(std::string state, std::vector<AnimCondition> conditions, float fade) {
    fromAnyState.push_back({std::move(state), std::move(conditions), fade});
    return *this;
}

}  // namespace Engine
