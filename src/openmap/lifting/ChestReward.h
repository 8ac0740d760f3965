#pragma once

#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Graphic.h"

/// A chest that fills with money while the player is in the park, and pays when he walks up to it.
class ChestReward final : public Engine::Component, public Engine::ITriggerHandler {
public:
    static inline const Engine::Vec3 LidOpen{60, 0, -180};
    static inline const Engine::Vec3 LidShut{180, 0, -180};

    Engine::ObjectRef obj;  ///< The lid.
    Engine::Ref<Engine::Image> imgCooldown;
    Engine::Ref<Engine::ParticleSystem> fxClaim;
    std::string money = "0";

    /// It fills by the muscle that this weight gives.
    void SetMoney(int idItem);
    void AddMoneyItem();

private:
    static constexpr float StepSeconds = 1.5f;
    static constexpr float RingSeconds = 120;

    void OnEnable() override;
    void OnDisable() override { Save(); }
    void OnApplicationPause(bool /*paused*/) override { Save(); }
    void Update() override;
    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;
    void TurnLid(Engine::Vec3 to);
    void Save() const;

    std::string moneyUp = "0";
    float timeAddMoney = StepSeconds;
    float timeClaim = RingSeconds;
};
