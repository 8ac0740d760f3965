/*
 * Plays the intro on a timer while the camera follows the distance still to run. Start measures
 * the whole distance once, and Update turns what is left into a place on the dolly track. The
 * routine wakes the animators, waits, then moves the group.
 */
#include "modes/story/StorylineScripts.h"

#include "characters/AnimParams.h"
#include "characters/BrawnexManager.h"
#include "characters/camera/CinemachineCameraController.h"
#include "engine/tween/Tween.h"

using namespace Engine;

void StorylineScripts::Start() {
    animMain = Owner().GetInChildren<Animator>();
    dis = glm::distance(gym->Position(), posAiFollow->Position());
    virtualCamera->pathInMetres = true;
    StartRoutine(IEStartStoryline());
}

float StorylineScripts::Progress() const {
    // Runs backwards from the full distance to zero: with 10 to go at the start and 4 left, it
    // gives 0.6.
    return InverseLerp(dis, 0, glm::distance(gym->Position(), posAiFollow->Position()));
}

void StorylineScripts::Update() { virtualCamera->pathPosition = virtualCamera->dolly.Length() * Progress(); }

void StorylineScripts::StartStoryline() {
    for (Ref<Animator> animator : animators) {
        animator->SetEnabled(true);
        animator->SetBool(AnimParams::RUN_STATE, true);
    }
    animMain->SetEnabled(true);
}

Routine StorylineScripts::IEStartStoryline() {
    constexpr float WarmUpSeconds = 2;
    constexpr float RunSeconds = 3;
    co_await Wait(timeLoading);
    StartStoryline();
    co_await Wait(WarmUpSeconds);
    BrawnexManager::Current()->camDollyTrack->ChangeCameraFollow();
    // Linear easing keeps the group's pace even, and the camera's with it, since its place is
    // derived from this move.
    Tweens::Move(gym, posAiFollow->Position(), RunSeconds).SetEase(Ease::Linear).OnComplete(this, [this] {
        animators.at(0)->SetBool(AnimParams::RUN_STATE, false);
    });
}
