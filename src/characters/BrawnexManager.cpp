/*
 * Sets up a level scene for its mode and then drives its humans frame by frame. OnEnter picks the
 * set-up by TypeMode and, for most contests, passes one HumanState method to SetUpCast, which runs
 * it on the player and then on his rivals. OnUpdate does nothing until IsInGame is set, which the
 * set-up methods of the humans may do.
 */
#include "characters/BrawnexManager.h"

#include "characters/AiState.h"
#include "characters/Surroundings.h"
#include "core/flow/LevelManager.h"
#include "engine/base/Log.h"

using namespace Engine;

namespace {

void ClearGymOffers() {
    Screens().UnBubble();
    Screens().UnCooldown();
}

}  // namespace

Ref<BrawnexManager> BrawnexManager::Current() {
    return LevelManager::Instance() ? LevelManager::Instance()->brawnex : nullptr;
}

void BrawnexManager::OnEnter() {
    switch (TypeMode) {
    case TypeMode::Lobby: Lobby(); break;
    case TypeMode::Island: Island(); break;
    case TypeMode::Gym:
        // OnEnter runs again after every gym visit, so a second entry leaves the gym as it is and
        // skips SetModeMap too.
        if (std::exchange(isInit, true)) return;
        SetUpCast(&HumanState::InitIdle);
        break;
    case TypeMode::Boxing:
        SetUpCast(&HumanState::InitBoxing);
        ClearGymOffers();
        break;
    case TypeMode::Slap:
        SetUpCast(&HumanState::InitSlap);
        for (auto spectator : aiCheers) spectator->InitCheer();
        ClearGymOffers();
        break;
    case TypeMode::Run:
        SetUpRun();
        ClearGymOffers();
        break;
    case TypeMode::Sumo:
        SetUpCast(&HumanState::InitSumo);
        StartSumo();
        ClearGymOffers();
        break;
    case TypeMode::Balloon: Balloon(); break;
    case TypeMode::TakePhoto: characterState->InitTakePhoto(); break;
    case TypeMode::Storyline: break;
    case TypeMode::In_House:
        MoveLightTo(Manager().lightInHouse);
        Log::Error("light");
        break;
    case TypeMode::Punching_Champion:
        SetUpChampion(&HumanState::InitPunchingChampion, Manager().lightPunchingChampion);
        IsInGame = true;
        break;
    case TypeMode::Kick_Champion: SetUpChampion(&HumanState::InitKickChampion, Manager().lightKickChampion); break;
    }
    Manager().SetModeMap();
}

void BrawnexManager::OnUpdate() {
    if (!IsInGame) return;
    characterState->OnUpdate();
    // The humans move first, so the race, demonstration and sumo updates below work on this
    // frame's state.
    for (auto human : aiStates)
        if (human->IsActive()) human->OnUpdate();
    if (isUpdate) characterState->UpdateMovePosRacing();
    if (TypeMode == TypeMode::Lobby) UpdateDemoFights();
    if (TypeMode == TypeMode::Sumo) UpdateSumoBalance();
}

std::vector<Ref<HumanState>> BrawnexManager::Cast() const {
    std::vector<Ref<HumanState>> cast{characterState};
    cast.insert(cast.end(), aiStates.begin(), aiStates.end());
    return cast;
}

// The call through the member pointer is still virtual: &HumanState::InitBoxing runs
// CharacterState::InitBoxing for the player and AiState::InitBoxing for a rival. Cast puts the
// player first, so his set-up is finished before a rival's begins.
void BrawnexManager::SetUpCast(void (HumanState::*setUp)()) {
    for (auto human : Cast()) (*human.*setUp)();
}

void BrawnexManager::SetUpChampion(void (HumanState::*setUp)(), ObjectRef light) {
    SetUpCast(setUp);
    MoveLightTo(light);
    Manager().objZoneCity->SetActive(false);
    Manager().objZoneIsland->SetActive(false);
}

void BrawnexManager::MoveLightTo(ObjectRef marker) {
    Manager().lightGame->SetPosition(marker->Position());
    Manager().lightGame->SetRotation(marker->Rotation());
}
