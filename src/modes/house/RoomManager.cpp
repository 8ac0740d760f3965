/*
 * Sets the date's stage and relays each choice to both characters. OnEnter picks the girl's look,
 * places and initialises the couple, and then opens the door, which starts both walking in.
 */
#include "modes/house/RoomManager.h"

#include "characters/Surroundings.h"
#include "engine/tween/Tween.h"
#include "modes/house/AiGirlInHouse.h"
#include "modes/house/CharacterInHouse.h"

using namespace Engine;

void RoomManager::OnEnter() {
    // An id of 1 picks the second look, and other ids the first. It has to be active before her
    // Init, which skips inactive animators.
    aiGirls[Manager().ItemGirl.idGirl == 1 ? 1 : 0]->SetActive(true);
    character->SetPosition(posInitBoy->Position());
    aiGirl->SetPosition(posInitGirl->Position());
    character->Init();
    aiGirl->Init();
    // Comes after both Init calls, since the walks need the animator and the room set there.
    OpenDoor();
    MoveLightTo(Manager().lightInHouse);
    SwitchAll(false, {Manager().objZoneCity, Manager().objZoneIsland});
}

void RoomManager::OpenDoor() {
    constexpr float OpenDegrees = -100;
    constexpr float SwingSeconds = 1;
    Manager().SetModeMap();
    Tweens::LocalRotate(objDoor, {0, 0, OpenDegrees}, SwingSeconds);
    character->OnMoveToTalking();
    aiGirl->OnMoveToTalking();
}

void RoomManager::OnKiss() {
    character->OnKiss();
    aiGirl->OnKiss();
}

void RoomManager::OnHug() {
    character->OnHug();
    aiGirl->OnHug();
}

void RoomManager::OnPiano() {
    character->OnMoveToPiano();
    aiGirl->OnMoveToPiano();
}

void RoomManager::OnBye() {
    character->OnBye();
    aiGirl->OnBye();
}
