#pragma once

#include "core/base/Singleton.h"

/// Starts the ads that stand inside the 3D scene, and lets them see each frame's touches.
class GadsmeSDKController final : public Singleton<GadsmeSDKController> {
public:
    Engine::ObjectRef mainCamera;
    bool ForwardToGadsme = true;

private:
    void Start() override;
    void FixedUpdate() override { ForwardToGadsme = true; }
    void LateUpdate() override;
};

/// Keeps a press on the interface from reaching such an ad behind it.
class GadsmeCustomInteraction final : public Engine::Component {
    void Start() override;
    void Update() override;
};
