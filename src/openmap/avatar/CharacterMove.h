#pragma once

#include "engine/physics/Collider.h"
#include "openmap/avatar/JoystickWalk.h"
#include "openmap/walkers/Pedestrian.h"

/// The avatar of the plaza, who leaves it by standing in a gate for a moment.
class CharacterMove final : public Pedestrian, public Engine::ITriggerHandler {
public:
    JoystickWalk walk;
    Engine::Ref<Engine::CharacterController> controller;
    float radiusIn = 0, radiusOut = 0;

    /// An empty skin stands for the equipped one, if any.
    void ChangeSkin(const Engine::TextureRef& texture) const;
    void SetCp(const std::string& cp) const { ShowCp(cp); }
    /// A random point on the ground, on his +z side.
    Engine::Vec3 GetPoint() const;

private:
    enum class Gate { None, Lifting, Battle };

    static Gate GateOf(const Engine::Collider& zone);
    void Start() override;
    void Update() override;
    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;

    Gate gate = Gate::None;
    float timerLoadScene = 0;
};
