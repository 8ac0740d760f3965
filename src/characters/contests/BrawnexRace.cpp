/*
 * Sets up a running race with shuffled starting places, and marks it as under way three seconds
 * after StartRun.
 */
#include "characters/AiState.h"
#include "characters/Surroundings.h"
#include "characters/camera/CinemachineCameraController.h"
#include "core/base/VarnelExtensions.h"

using namespace Engine;

void BrawnexManager::SetUpRun() {
    SetUpCast(&HumanState::InitRun);
    CreatePosRun();
    MoveLightTo(Manager().lightRun);
    camDollyTrack->ChangeCamRunCooldown();
    SoundManager::Instance()->StopSound(GameSound::Lobby);
}

void BrawnexManager::CreatePosRun() {
    VarnelExtensions::Shuffle(idPosRuns);
    // With four places, the three opponents take the first three shuffled indices and the player
    // the last. There must be an opponent for each place but one.
    for (std::size_t i = 0; i + 1 < posRuns.size(); ++i)
        aiStates.at(i)->SetPosition(posRuns.at(idPosRuns.at(i))->Position());
    characterState->SetPosition(posRuns.at(idPosRuns.back())->Position());
}

void BrawnexManager::StartRun() {
    constexpr float CountdownSeconds = 3;
    IERun = After(CountdownSeconds, [this] { IsInGame = true; });
}
