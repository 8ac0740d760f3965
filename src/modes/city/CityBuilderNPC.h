#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Animator;
class NavAgent;
}  // namespace Engine

/// A citizen of random looks, who jogs from one of the map's waypoints to another and rests at each.
/// His object carries a NavAgent.
class CityBuilderNPC final : public Engine::Component {
public:
    Engine::ObjectRef objCreate;  ///< The parent of his model.

    void Idle();
    void Wander();

private:
    void Start() override;
    void Update() override;
    void Init();

    Engine::Ref<Engine::NavAgent> agent;
    Engine::Ref<Engine::Animator> animator;
    Engine::Vec3 currentDestination{0};
    float timeIdle = 0;
    bool isStop = false;
};

/// Shows one of its children at random each time that it is switched on.
class RandomizeModel final : public Engine::Component {
public:
    std::vector<Engine::ObjectRef> ignoreTransform;  ///< Children that it leaves alone.
    bool simultaneousActive = false;                 ///< Tosses a coin for each child instead.

private:
    void Awake() override;
    void OnEnable() override;

    std::vector<Engine::ObjectRef> models;
};
