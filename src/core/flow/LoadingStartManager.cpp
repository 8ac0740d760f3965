/*
 * Runs the launch in a chain: consent calls Init, the end of the first fill starts Fade, and the
 * end of the fade destroys this object. It has to outlive the boot scene, because the master scene
 * replaces that while the chain is still running.
 */
#include "core/flow/LoadingStartManager.h"

#include "core/flow/SceneIndex.h"
#include "engine/tween/Tween.h"
#include "services/ads/AdManager.h"
#include "services/consent/UMPSdkManager.h"

using namespace Engine;

namespace {

constexpr float FirstFill = 0.8f;
constexpr float HoldSeconds = 0.5f;
constexpr float LastFillSeconds = 0.1f;
constexpr float FadeSeconds = 0.2f;

}  // namespace

void LoadingStartManager::Start() {
    Scenes::KeepAcrossLoads(this);
    popupGDPR->InitDone = {this, &LoadingStartManager::Init};
    popupGDPR->CheckGDPR();
}

void LoadingStartManager::Init() {
    Tweens::Fill(imgLoading, FirstFill, timeLoading).SetEase(Ease::OutQuint).OnComplete(this, [this] {
        StartRoutine(Fade());
    });
    AdManager::Instance()->Init();
    loadSceneAsync = Scenes::Load(SceneIndex::Master, LoadMode::Single);
}

Routine LoadingStartManager::Fade() {
    AdManager::Instance()->ShowAOA();
    co_await Wait(HoldSeconds);
    // The bar runs on its own clock, so a slow load leaves it waiting at 80% here.
    co_await WaitUntil([this] { return loadSceneAsync->isDone; });
    Tweens::Fill(imgLoading, 1, LastFillSeconds);
    Tweens::Fade(group, 0, FadeSeconds).OnComplete(this, [this] { Owner().Destroy(); });
}
