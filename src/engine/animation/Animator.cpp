/*
 * Plays layered state machines over a skeleton and poses its bones. In a step each layer tries its
 * transitions, moves its time on and gathers clip events; then used triggers are cleared, Compose
 * mixes the layers into one pose, Apply writes it to the bone objects, and the events go out last.
 * Parameters set from outside wait until a transition, a choice of clip or a playing speed reads
 * them. Changes of state, controller or weight start fades, kept per bone, from the pose last
 * shown.
 */
#include "engine/animation/Animator.h"

#include "engine/base/Run.h"
#include "engine/tween/Ease.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

constexpr int LayerCount = AnimatorController::LayerCount;
/// Softens changes that have no transition of their own: a weight, a variant, a controller.
constexpr float SwitchFade = 0.15f;
/// A weight that is being eased needs no softening.
constexpr float AbruptWeightChange = 0.3f;

bool IsLayer(int layer) { return layer >= 0 && layer < LayerCount; }

bool HasClips(const AnimState* state) { return state && !state->clips.empty(); }

// Rounds a blend to its nearer clip, so a choice of 1.4 is led by clip 1. The state must have
// clips.
const ClipRef& LeadingClip(const AnimState& state, float choice) { return state.clips[RoundToInt(choice)]; }

// The pointer leads into the controller's own list, so it is good only while that controller is
// held.
const AnimState* FindState(const AnimLayer& layer, std::string_view name) {
    const auto found = std::ranges::find(layer.states, name, &AnimState::name);
    return found == layer.states.end() ? nullptr : &*found;
}

bool Listens(const AnimatorController& controller, std::string_view parameter) {
    const auto tests = [&](const AnimTransition& transition) {
        return std::ranges::count(transition.conditions, parameter, &AnimCondition::parameter) > 0;
    };
    return std::ranges::any_of(controller.layers, [&](const AnimLayer& layer) {
        return std::ranges::any_of(layer.fromAnyState, tests) || std::ranges::any_of(layer.states, [&](auto& state) {
                   return std::ranges::any_of(state.transitions, tests);
               });
    });
}

/// Adds the events after normalised time `from` (or at it, when `fresh`) up to and including `to`.
void CollectEvents(const Clip& clip, float from, float to, bool fresh, std::vector<ClipEvent>& events) {
    // Time counts whole loops in its integer part. Going from 0.9 to 1.2 visits loops 0 and 1, and
    // finds an event a tenth into the clip at 1.1.
    const int lastLoop = clip.loops ? int(to) : 0;
    for (int loop = clip.loops ? int(from) : 0; loop <= lastLoop; ++loop)
        for (const ClipEvent& event : clip.events) {
            const float at = float(loop) + InverseLerp(0, clip.duration, event.time);
            // Leaving out the start and including the end makes an event on the border of two
            // steps fire once. A state just entered has no earlier step, so its start counts too.
            if ((at > from || (fresh && at == from)) && at <= to) events.push_back(event);
        }
}

void SampleState(const Skeleton& skeleton, const AnimState& state, float choice, float time, Pose& pose) {
    const auto sample = [&](int index, Pose& into) {
        const ClipRef& clip = state.clips[index];
        // At time 2.3 a looping clip is sampled at 0.3 of its length, while any other holds its
        // last frame.
        skeleton.Sample(clip, (clip->loops ? Repeat(time, 1) : Clamp01(time)) * clip->duration, into);
    };
    const int first = int(choice);
    sample(first, pose);
    // A whole choice needs one clip. Returning here also keeps first + 1 inside the list when the
    // last clip is chosen; a choice of 1.25 mixes a quarter of clip 2 into clip 1.
    if (choice == float(first)) return;
    Pose second;
    sample(first + 1, second);
    for (std::size_t i = 0; i < pose.size(); ++i) pose[i] = Blend(pose[i], second[i], choice - float(first));
}

}  // namespace

void Animator::SetSkeleton(SkeletonRef newSkeleton) {
    skeleton = std::move(newSkeleton);
    for (const Bone& bone : skeleton->bones) {
        // Parents must come before their children in the skeleton, because the parent's object is
        // looked up among those already made.
        Object& parent = bone.parent < 0 ? Owner() : *bones[bone.parent];
        bones.push_back(parent.AddChild(bone.name));
    }
    fades.resize(bones.size());
    pose = skeleton->RestPose();
    Apply();
}

ObjectRef Animator::GetBone(std::string_view name) const {
    const int index = skeleton ? skeleton->IndexOf(name) : -1;
    return index < 0 ? ObjectRef() : bones[index];
}

void Animator::SetController(ControllerRef newController) {
    if (newController == controller) return;
    // The old controller is held until the end of the method, since the playing states still point
    // into it while their names are looked up in the new one.
    const ControllerRef old = std::exchange(controller, std::move(newController));
    for (int layer = 0; layer < LayerCount; ++layer) {
        Playback& playback = playing[layer];
        const AnimLayer* states = controller ? &controller->layers[layer] : nullptr;
        // A state of the same name carries on at its present time. Otherwise the layer starts over
        // in its first state and keeps only the weight set on it.
        playback.state = states && playback.state ? FindState(*states, playback.state->name) : nullptr;
        if (!playback.state) playback = {.weight = playback.weight};
        if (!playback.state && states && !states->states.empty()) playback.state = &states->states.front();
        if (playback.state) playback.choice = Choose(*playback.state);
    }
    BeginFade(-1, SwitchFade);
}

Animator::Parameter& Animator::Lookup(std::string_view name) {
    const auto found = parameters.find(name);
    return found != parameters.end() ? found->second : parameters[std::string(name)];
}

void Animator::SetFloat(std::string_view name, float value) {
    Parameter& parameter = Lookup(name);
    parameter.value = value;
    // Tells a parameter set to 0 from one that was never set; a speed parameter slows its state
    // only in the first case.
    parameter.hasValue = true;
}

void Animator::SetTrigger(std::string_view name) {
    // Otherwise it would lie in wait for some later controller.
    if (controller && Listens(*controller, name)) Lookup(name).triggered = true;
}

void Animator::ResetTrigger(std::string_view name) { Lookup(name).triggered = false; }

float Animator::GetFloat(std::string_view name) const {
    const auto found = parameters.find(name);
    return found == parameters.end() ? 0 : found->second.value;
}

void Animator::SetLayerWeight(int layer, float weight) {
    // The bottom layer stays at full weight, as LayerWeight also assumes.
    if (!IsLayer(layer) || layer == 0) return;
    // Jumping from 0 to 1 is softened, while a caller easing the weight in steps of 0.1 starts no
    // fade.
    if (std::abs(Clamp01(weight) - LayerWeight(layer)) > AbruptWeightChange) BeginFade(layer, SwitchFade);
    playing[layer].weight = Clamp01(weight);
}

float Animator::LayerWeight(int layer) const {
    if (!IsLayer(layer)) return 0;
    // A weight set on the animator overrides the controller's default.
    return layer == 0 ? 1 : playing[layer].weight.value_or(controller ? controller->layers[layer].weight : 0);
}

AnimStateInfo Animator::State(int layer) const {
    if (!IsLayer(layer) || !playing[layer].state) return {};
    const Playback& playback = playing[layer];
    const float length = HasClips(playback.state) ? LeadingClip(*playback.state, playback.choice)->duration : 0;
    return {playback.state->name, playback.time, length};
}

void Animator::Play(std::string_view state, int layer, float normalizedTime, float fade) {
    const AnimState* wanted = controller && IsLayer(layer) ? FindState(controller->layers[layer], state) : nullptr;
    if (!wanted) return;
    Enter(layer, wanted, fade);
    // Set after Enter, which starts the layer's playback afresh.
    playing[layer].time = normalizedTime;
}

void Animator::ShowPose(const ClipRef& clip, float seconds) {
    // Bypasses the layers and writes straight into the stored pose, so a fade begun next would
    // start from this one.
    skeleton->Sample(clip, seconds, pose);
    Apply();
}

void Animator::OnEnable() {
    Roster<Animator>::Join(this);
    // A model that appears late in a step must not be seen in its rest pose.
    if (!hasPosed && skeleton && controller) Compose(0);
}

void Animator::OnDisable() { Roster<Animator>::Leave(this); }

void Animator::AdvanceAll() {
    // Walks a copy, because event handlers may create, disable or destroy animators during the
    // pass.
    for (Ref<Animator> animator : std::vector(Roster<Animator>::All()))
        if (animator && animator->IsLive()) Guard("an animator", [&] { animator->Advance(); });
}

void Animator::Advance() {
    if (!controller) return;
    const float seconds = (ignoresTimeScale ? Time::UnscaledDelta() : Time::Delta()) * speed;
    // With no time passing, an animator that has posed keeps its pose, and its triggers wait. The
    // first pass goes on regardless, so that there is a pose to show.
    if (seconds <= 0 && hasPosed) return;

    // Every layer sees a trigger before it is used up, so that one trigger can move several.
    std::vector<ClipEvent> events;
    for (int layer = 0; layer < LayerCount; ++layer) AdvanceLayer(layer, seconds, events);
    for (auto& [name, parameter] : parameters)
        if (std::exchange(parameter.used, false)) parameter.triggered = false;
    if (skeleton) Compose(seconds);
    hasPosed = true;

    // Handlers run once the step is complete, so they may start another state. Each may also
    // disable or destroy this animator, hence the check before every event.
    for (const ClipEvent& event : events)
        if (IsLive() && !Owner().IsBeingDestroyed()) onEvent(event);
}

void Animator::AdvanceLayer(int layer, float seconds, std::vector<ClipEvent>& events) {
    Playback& playback = playing[layer];
    if (!playback.state) return;
    const auto takes = [&](const auto& transitions, bool fromAnyState) {
        return std::ranges::any_of(transitions, [&](auto& way) { return TryTransition(layer, way, fromAnyState); });
    };
    // A layer takes at most one transition a step. Those from any state go first, and within a
    // list the earliest that holds wins.
    if (!takes(controller->layers[layer].fromAnyState, true)) takes(playback.state->transitions, false);

    const AnimState& state = *playback.state;
    const float from = playback.time;
    const bool fresh = std::exchange(playback.fresh, false);
    if (!HasClips(&state)) {
        // Without a clip there is no length to divide by, so time, and any exit time compared with
        // it, runs in seconds here.
        playback.time += seconds;
        return;
    }

    // A clip that plays once keeps the variant picked on entry, even if the selector changes
    // midway. Blends and loops follow the selector.
    if (state.blends || fresh || LeadingClip(state, playback.choice)->loops) {
        const float old = std::exchange(playback.choice, Choose(state));
        // Moving a blend from 0.2 to 0.6 is smooth in itself, but a leap of a whole clip or more
        // needs a fade.
        if (!fresh && std::abs(old - playback.choice) >= 1 && LayerWeight(layer) > 0) BeginFade(layer, SwitchFade);
    }
    float rate = state.speed;
    if (!state.speedParameter.empty())
        if (const Parameter& factor = Lookup(state.speedParameter); factor.hasValue) rate *= factor.value;
    const Clip& clip = *LeadingClip(state, playback.choice);
    // Time is in clip lengths: 0.1 seconds of a 2-second clip at rate 1 adds 0.05. The lower limit
    // on the length prevents division by zero, and a negative rate holds the clip still.
    playback.time += std::max(rate, 0.0f) * seconds / std::max(clip.duration, Time::Step);
    if (LayerWeight(layer) > 0) CollectEvents(clip, from, playback.time, fresh, events);
}

bool Animator::TryTransition(int layer, const AnimTransition& transition, bool fromAnyState) {
    const Playback& playback = playing[layer];
    // Exit times count loops as well, so 1.5 means halfway through the second.
    if (transition.exitTime && playback.time < *transition.exitTime) return false;

    bool byTrigger = false;
    for (const AnimCondition& condition : transition.conditions) {
        const Parameter& parameter = Lookup(condition.parameter);
        bool holds = false;
        switch (condition.test) {
        case AnimCondition::Test::Set: holds = parameter.triggered || parameter.value != 0; break;
        case AnimCondition::Test::Clear: holds = parameter.value == 0; break;
        case AnimCondition::Test::Above: holds = parameter.value > condition.value; break;
        case AnimCondition::Test::Below: holds = parameter.value < condition.value; break;
        case AnimCondition::Test::Equal: holds = parameter.value == condition.value; break;
        }
        if (!holds) return false;
        byTrigger |= condition.test == AnimCondition::Test::Set && parameter.triggered;
    }

    const AnimState* next = FindState(controller->layers[layer], transition.to);
    if (!next) throw std::logic_error("a transition leads to the missing state " + transition.to);
    // Without this, a value that stays set would re-enter the same state each step. A trigger may
    // restart it, being used up by doing so.
    if (fromAnyState && !byTrigger && next == playback.state) return false;
    // Only marked here, after every condition has held; Advance clears the marked triggers once
    // the other layers have seen them.
    for (const AnimCondition& condition : transition.conditions)
        if (condition.test == AnimCondition::Test::Set) Lookup(condition.parameter).used = true;
    Enter(layer, next, transition.fade);
    return true;
}

void Animator::Enter(int layer, const AnimState* state, float fade) {
    playing[layer] = {.state = state, .choice = Choose(*state), .weight = playing[layer].weight};
    if (LayerWeight(layer) > 0) BeginFade(layer, fade);
}

// A cross-fade blends from the pose last shown, which stays right however often it is interrupted.
void Animator::BeginFade(int layer, float seconds) {
    // Before the first pose there is nothing sensible to fade from.
    if (!hasPosed) return;
    BoneMask mask = AllBones;
    if (layer >= 0 && controller) {
        mask = controller->layers[layer].mask;
        // Bones hidden under a full-weight layer above are left out, so a change beneath does not
        // disturb them.
        for (int above = layer + 1; above < LayerCount; ++above)
            if (LayerWeight(above) >= 1 && HasClips(playing[above].state)) mask &= ~controller->layers[above].mask;
    }
    for (std::size_t i = 0; i < fades.size(); ++i)
        if (mask >> i & 1) fades[i] = {pose[i], seconds, seconds};
}

float Animator::Choose(const AnimState& state) const {
    if (state.clips.empty()) return 0;
    // With three clips a selector of 5 is held to 2. A value of 1.4 stays 1.4 for a blend and
    // becomes 1 for variants; an unset selector gives 0.
    const float wanted = std::clamp(GetFloat(state.selector), 0.0f, float(state.clips.size() - 1));
    return state.blends ? wanted : std::round(wanted);
}

void Animator::Compose(float seconds) {
    // Bones that no layer touches end up at rest, and partial weights have something to blend
    // with.
    for (std::size_t i = 0; i < pose.size(); ++i) pose[i] = skeleton->bones[i].rest;
    // A layer is not sampled if those above it, at full weight, cover all its bones.
    std::array<BoneMask, LayerCount + 1> coveredAbove{};
    // Runs from the top down, so each entry gathers the masks of its own layer and those above it.
    for (int layer = LayerCount - 1; layer >= 0; --layer) {
        const bool covers = LayerWeight(layer) >= 1 && HasClips(playing[layer].state);
        coveredAbove[layer] = coveredAbove[layer + 1] | (covers ? controller->layers[layer].mask : 0);
    }
    Pose layerPose;
    for (int layer = 0; layer < LayerCount; ++layer) {
        const Playback& playback = playing[layer];
        const float weight = LayerWeight(layer);
        if (weight <= 0 || !HasClips(playback.state)) continue;
        if ((controller->layers[layer].mask & ~coveredAbove[layer + 1]) == 0) continue;
        SampleState(*skeleton, *playback.state, playback.choice, playback.time, layerPose);
        for (std::size_t i = 0; i < pose.size(); ++i)
            if (controller->layers[layer].mask >> i & 1)
                pose[i] = weight >= 1 ? layerPose[i] : Blend(pose[i], layerPose[i], weight);
    }
    for (std::size_t i = 0; i < pose.size(); ++i) {
        BoneFade& fade = fades[i];
        // Also passes over fades of zero length, which would otherwise divide by zero below.
        if (fade.left <= 0) continue;
        fade.left -= seconds;
        // The target is the pose just composed, so the animation keeps moving during a fade. With
        // 0.1 of 0.15 seconds left, a third of the time has gone into the easing.
        pose[i] = Blend(fade.from, pose[i], Evaluate(Ease::OutSine, 1 - fade.left / fade.length));
    }
    Apply();
}

void Animator::Apply() {
    for (std::size_t i = 0; i < bones.size(); ++i)
        if (Object* bone = bones[i].Peek()) bone->SetLocalPose(pose[i].position, pose[i].rotation);
}

}  // namespace Engine
