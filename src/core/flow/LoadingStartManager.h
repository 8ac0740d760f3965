#pragma once

#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

/// The loading screen at launch. Once consent is settled it starts the ads and the master scene, and it stays
/// up while the hub loads beneath it.
class LoadingStartManager final : public Engine::Component {
public:
    Engine::Ref<Engine::CanvasGroup> group;
    Engine::Ref<Engine::Image> imgLoading;
    float timeLoading = 5;
    Engine::Ref<class UMPSdkManager> popupGDPR;

private:
    void Start() override;
    void Init();
    Engine::Routine Fade();

    std::shared_ptr<Engine::SceneOperation> loadSceneAsync;
};
