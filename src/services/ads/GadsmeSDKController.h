#pragma once

#include "engine/scene/Component.h"

/// Starts the ads that stand inside the 3D scene, and lets them see each frame's touches.
class GadsmeSDKController final : public Engine::Component {
public:
    static inline Engine::Ref<GadsmeSDKController> Instance;

    Engine::ObjectRef mainCamera;
    bool ForwardToGadsme = true;

private:
    void Awake() override;
    void Start() override;
    void FixedUpdate() override { ForwardToGadsme = true; }
    void LateUpdate() override;
};

/// Keeps a press on the interface from reaching such an ad behind it.
class GadsmeCustomInteraction final : public Engine::Component {
    void Start() override;
    void Update() override;
};
