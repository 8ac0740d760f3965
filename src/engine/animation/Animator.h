#pragma once

#include "engine/animation/AnimatorController.h"
#include "engine/scene/Component.h"

namespace Engine {

struct AnimStateInfo {
    std::string name;
    float normalizedTime = 0;  ///< Plays of the clip so far; it goes on past 1.
    float length = 0;          ///< Of the clip, in seconds at speed 1.
};

/// Poses a model's bones from a controller. Disabled, it leaves them where they are.
/// Unknown parameter names and layers are ignored. During a cross-fade the state is already the new one.
class Animator final : public Component {
public:
    float speed = 1;
    bool ignoresTimeScale = false;
    /// Raised after the pose is applied, once a loop at any speed, never from a layer of weight 0.
    Event<const ClipEvent&> onEvent;

    /// Makes an object for each bone below this one, in the rest pose. Call it once.
    void SetSkeleton(SkeletonRef newSkeleton);
    const SkeletonRef& GetSkeleton() const { return skeleton; }
    const std::vector<ObjectRef>& Bones() const { return bones; }
    /// Empty when there is no such bone.
    ObjectRef GetBone(std::string_view name) const;

    /// Keeps the parameters, the weights that were set, and any state that the new controller also has.
    void SetController(ControllerRef newController);
    const ControllerRef& Controller() const { return controller; }

    void SetFloat(std::string_view name, float value);
    void SetInt(std::string_view name, int value) { SetFloat(name, float(value)); }
    void SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1.0f : 0.0f); }
    /// Stays pending until a transition uses it.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    float GetFloat(std::string_view name) const;
    bool GetBool(std::string_view name) const { return GetFloat(name) != 0; }

    void SetLayerWeight(int layer, float weight);
    float LayerWeight(int layer) const;
    AnimStateInfo State(int layer = 0) const;
    bool IsIn(std::string_view state, int layer = 0) const { return State(layer).name == state; }
    /// Goes straight to a state.
    void Play(std::string_view state, int layer = 0, float normalizedTime = 0, float fade = 0);
    /// Puts the bones into one moment of a clip, with no controller; works on a model that never woke.
    void ShowPose(const ClipRef& clip, float seconds);

    /// Advances every live animator; the World calls it once a step.
    static void AdvanceAll();

private:
    struct Parameter {
        float value = 0;
        bool hasValue = false;
        bool triggered = false;
        bool used = false;
    };
    struct Playback {
        const AnimState* state = nullptr;
        float time = 0;  ///< Normalised.
        bool fresh = true;
        float choice = 0;  ///< The clip number, fractional in a blend.
        std::optional<float> weight;
    };
    struct BoneFade {
        BonePose from;
        float left = 0;
        float length = 0;
    };

    void OnEnable() override;
    void OnDisable() override;
    void Advance();
    void AdvanceLayer(int layer, float seconds, std::vector<ClipEvent>& events);
    bool TryTransition(int layer, const AnimTransition& transition, bool fromAnyState);
    void Enter(int layer, const AnimState* state, float fade);
    void BeginFade(int layer, float seconds);
    float Choose(const AnimState& state) const;
    void Compose(float seconds);
    void Apply();
    Parameter& Lookup(std::string_view name);

    SkeletonRef skeleton;
    ControllerRef controller;
    std::vector<ObjectRef> bones;
    std::map<std::string, Parameter, std::less<>> parameters;
    std::array<Playback, AnimatorController::LayerCount> playing;
    std::vector<BoneFade> fades;
    Pose pose;
    bool hasPosed = false;
};

}  // namespace Engine
