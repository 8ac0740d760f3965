#pragma once

#include "characters/BrawnexManager.h"

#include <array>

namespace Engine {
class ParticleSystem;
}
class AiGirlInHouse;
class CharacterInHouse;

/// Stages the date: it lets the couple in, and passes the player's choice on to both.
class RoomManager final : public BrawnexManager {
public:
    Engine::Ref<CharacterInHouse> character;
    Engine::Ref<AiGirlInHouse> aiGirl;
    std::array<Engine::ObjectRef, 2> aiGirls;  ///< Her two looks, both switched off.
    Engine::ObjectRef objDoor;                 ///< Its hinge is its local z.
    Engine::ObjectRef posInitBoy, posInitGirl;
    Engine::ObjectRef posTalkingGirl, posPianoGirl, posKissGirl, posHugGirl;
    Engine::Ref<Engine::ParticleSystem> fxKiss, fxPiano;

    void OnEnter() override;
    void OpenDoor();
    void OffDoor() { objDoor->SetLocalRotation(Engine::NoRotation); }

    void OnKiss();
    void OnHug();
    void OnPiano();
    void OnBye();
};
