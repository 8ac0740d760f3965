#pragma once

#include "engine/animation/Animator.h"
#include "engine/camera/VirtualCamera.h"

/// The intro: a group runs to the gym, and the camera rides its track in step with them.
class StorylineScripts final : public Engine::Component {
public:
    float timeLoading = 0;                                 ///< The pause before anyone stirs.
    Engine::ObjectRef gym;                                 ///< The group that moves.
    Engine::ObjectRef posAiFollow;                         ///< Where it ends.
    std::vector<Engine::Ref<Engine::Animator>> animators;  ///< The crowd; only the first stops on arrival.
    Engine::Ref<Engine::VirtualCamera> virtualCamera;      ///< Its dolly is the track.

    void StartStoryline();
    /// From 0 where the group starts to 1 where it ends.
    float Progress() const;

private:
    void Start() override;
    void Update() override;
    Engine::Routine IEStartStoryline();

    Engine::Ref<Engine::Animator> animMain;
    float dis = 0;
};
