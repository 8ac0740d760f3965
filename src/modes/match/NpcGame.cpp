/*
 * Opens the screen that belongs to a host's type when the player interacts, and ends the talk when
 * he leaves. The search and champion screens are given their mode before they show; the girl's
 * chat also records who she is for the date that may follow.
 */
#include "modes/match/NpcGame.h"

#include "characters/AiState.h"
#include "characters/Surroundings.h"
#include "meta/lobby/UiMainLobby.h"
#include "meta/quest/UiQuest.h"
#include "modes/champion/UiMatchHighScore.h"
#include "modes/match/UiSearchOpponent.h"
#include "modes/slap/UiStateSlap.h"

namespace {

void OpenSearch(TypeMode mode) {
    UiSearchOpponent& search = *Screens().UiSearchOpponent;
    // A screen already open keeps its mode, so a repeated interaction cannot change it halfway.
    if (search.IsShow()) return;
    search.TypeMode = mode;
    search.Show(true);
}

void OpenChampion(TypeMode mode) {
    UiMatchHighScore& entry = *Screens().UiMatchHighScore;
    if (entry.IsShow()) return;
    entry.SetMatch(mode);
    entry.Show(true);
}

void OpenChat(AiState& girl) {
    Screens().ObjUiChatGirl->SetActive(true);
    girl.OnInteract(true);
    // RoomManager reads this later to choose her look in the house.
    Manager().ItemGirl = girl.ItemGirl;
    Screens().UiMainLobby->Show(false);
}

}  // namespace

void NpcGame::OnInteract() {
    switch (typeNpc) {
    case TypeNpc::Boxing: return OpenSearch(TypeMode::Boxing);
    case TypeNpc::Sumo: return OpenSearch(TypeMode::Sumo);
    case TypeNpc::Slap: return Screens().UiStateSlap->Visit();
    case TypeNpc::Quest: return Screens().UiQuest->Show(true);
    case TypeNpc::Girl: return OpenChat(*Get<AiState>());
    case TypeNpc::Punching_Champion: return OpenChampion(TypeMode::Punching_Champion);
    case TypeNpc::Kick_Champion: return OpenChampion(TypeMode::Kick_Champion);
    // This host opens nothing.
    case TypeNpc::Learn: return;
    }
}

void NpcGame::OnExitNpc() {
    CharacterState::Current()->OnExitNpc();
    // Takes back the OnInteract(true) of OpenChat. The other types never made that call.
    if (typeNpc == TypeNpc::Girl) Get<AiState>()->OnInteract(false);
}
