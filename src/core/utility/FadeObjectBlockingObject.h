#pragma once

#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"

/// Marks a collider whose meshes turn see-through when they hide the player. They must not be in a StaticBatch.
class FadingObject final : public Engine::Component {
public:
    std::vector<Engine::Ref<Engine::MeshRenderer>> Renderers;  ///< By default, all at or below the object.
    float InitialAlpha = 1;

    /// Takes over from any fade under way; `speed` is whole fades a second.
    void Fade(float from, float to, float speed, bool castsShadow);

private:
    void Awake() override;
    Engine::Routine IEFade(float from, float to, float speed);

    Engine::RoutineHandle fading;
};

/// Fades whatever stands between a camera and its target.
class FadeObjectBlockingObject final : public Engine::Component {
public:
    Engine::LayerMask ObjectBlockingViewLayerMask = Engine::AllLayers;
    Engine::ObjectRef Camera;
    Engine::ObjectRef Target;
    Engine::Vec3 TargetPositionOffset{0, 1, 0};
    float FadedAlpha = 0.33f;
    float FadeSpeed = 1;
    bool RetainShadows = true;

private:
    void Update() override;

    std::vector<Engine::Ref<FadingObject>> ObjectsBlockingView;
};
