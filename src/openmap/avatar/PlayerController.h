#pragma once

#include "engine/physics/Collider.h"
#include "engine/ui/Label.h"
#include "openmap/avatar/JoystickWalk.h"

class AiMove;
class Player;

/// The avatar of the park: he walks, meets the walkers, and goes in and out of the zones.
class PlayerController final : public Engine::Component, public Engine::ITriggerHandler {
public:
    JoystickWalk walk;
    Engine::Ref<Engine::CharacterController> character;
    Engine::Ref<Player> player;  ///< On the same object.
    Engine::ObjectRef posGym, posOut;
    Engine::ObjectRef objUI;  ///< The name plate.
    Engine::Ref<Engine::Label> txtName;
    bool isOpenZone = false;   ///< He neither walks nor enters another.
    bool isOpenGacha = false;  ///< He stands at a keeper.
    bool isTut = false;        ///< The walkers show no challenge buttons.

    void ExitZone();
    /// Once he is small enough: lets him walk again in a while.
    void StartDelayMove();
    /// A walker's challenge.
    static void PK(const std::string& challenger, const std::string& cp, Engine::Ref<AiMove> ai);
    /// How large a body model is when he comes back in it.
    static float GetScale(int id) { return id == 0 ? 1 : id <= 2 ? 1.3f : 1.5f; }

private:
    void Start() override;
    void Update() override;
    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;
    void Meet(AiMove& walker);
    void OnZoneGym();
    void BeginLifting();
    Engine::Routine WalkOut();
    void Release();
    /// Shows the body that he had grown into, and shrinks it to the one that walks.
    Engine::Routine ModelScaleMin();
    void WearWalkingBody();

    bool isLockMove = false;
    Engine::RoutineHandle IEDelayMove;
};
