#include "modes/match/NpcGame.h"

#include "characters/AiState.h"
#include "characters/Surroundings.h"

// TODO(fights): open each host's screen, which then ends the battle lesson and the talk.
void NpcGame::OnInteract() {
    Hints().TutDone(TutorialController::LessonBattle);
    OnExitNpc();
}

void NpcGame::OnExitNpc() {
    CharacterState::Current()->OnExitNpc();
    if (typeNpc == TypeNpc::Girl) Get<AiState>()->OnInteract(false);
}
