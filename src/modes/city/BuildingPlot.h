#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Image;
class Label;
class MeshRenderer;
}  // namespace Engine
class TweenAnimation;

/// A site whose building rises as gems flow into it. Its object carries the collider that a finger holds.
class BuildingPlot final : public Engine::Component {
public:
    int cost = 1;
    float buildTime = 2;  ///< For whatever is left to pay when a hold begins.
    int paid = 0;
    bool isTutorial = false;  ///< It costs the player nothing.

    Engine::Ref<TweenAnimation> finishAnimation;
    Engine::ObjectRef plot;  ///< All that marks the site until it is finished.
    Engine::Ref<Engine::Image> progressDisplay;
    Engine::Ref<Engine::Label> priceDisplay;
    Engine::ObjectRef objNotEnoughRuby;
    Engine::Ref<Engine::MeshRenderer> targetRenderer;  ///< Optional.
    float buildingHeight = 1;                          ///< Given, since measuring it would build the mesh.

    bool finished() const { return paid >= cost; }
    bool IsBuilding() const { return isBuilding; }

    /// Call it once `paid` is set.
    void Init();
    void StartBuild();
    void StopBuild();

private:
    void Update() override;
    void FinishBuild();
    void UpdateVisual();

    int buildValue = 0;
    float paidFloat = 0;
    int goldReverse = 0;  ///< The tutorial plot's own purse.
    bool isBuilding = false;
};
