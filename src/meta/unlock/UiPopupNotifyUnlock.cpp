/*
 * Announces a newly opened mode in a popup and, on request, leads the player to it. A constant
 * table holds the text, the hub world and the guide number of each mode that can be announced;
 * SetNotifyMode keeps the mode and GoToModeUnlock looks its row up again. If the player is already
 * in the right world, the guide callback goes straight to GameManager; otherwise a map change is
 * requested and the callback waits in actionModeUnlock.
 */
#include "meta/unlock/UiPopupNotifyUnlock.h"

#include "characters/CharacterState.h"
#include "characters/Surroundings.h"
#include "core/effects/MMapGuide.h"
#include "meta/lobby/UiMainLobby.h"

#include <algorithm>

using namespace Engine;

namespace {

constexpr int NoGuide = -1;

struct Unlock {
    TypeMode mode;
    const char* text;
    TypeMode world;
    int guide;  ///< Among GameManager::mMapUnlocks.
};

constexpr Unlock Unlocks[] = {
    {TypeMode::Slap, "Slap Battle Mode Unlock!", TypeMode::Lobby, NoGuide},
    {TypeMode::Boxing, "Boxing Battle Mode Unlock!", TypeMode::Lobby, 0},
    {TypeMode::Run, "Racing Mode Unlock!", TypeMode::Lobby, 1},
    {TypeMode::Balloon, "Balloon Race Mode Unlock!", TypeMode::Lobby, 2},
    {TypeMode::Sumo, "Sumo Battle Mode Unlock!", TypeMode::Lobby, 3},
    {TypeMode::Punching_Champion, "Punching Champion Mode Unlock!", TypeMode::Island, 4},
    {TypeMode::Kick_Champion, "Kick Champion Mode Unlock!", TypeMode::Island, 5},
};

// The result points into the constant table, so callbacks may hold it for as long as they like.
// Null for a mode without a row, such as Lobby, the initial value of the popup's mode.
const Unlock* UnlockOf(TypeMode mode) {
    const auto* found = std::ranges::find(Unlocks, mode, &Unlock::mode);
    return found == std::end(Unlocks) ? nullptr : found;
}

void ShowGuide(const Unlock& unlock) {
    // The callback may run long after it was made, so the world is compared again here.
    if (Manager().CurrentMode() != unlock.world) return;
    // NoGuide must not reach this lookup; GoToModeUnlock returns before it builds a callback for
    // such a row.
    const Ref<MMapGuide> guide = Manager().mMapUnlocks.at(unlock.guide);
    guide->posCharacter = CharacterState::Current();
    guide->SetActive(true);
}

}  // namespace

void UiPopupNotifyUnlock::Start() {
    btnClose->onClick.Add(this, &UiPopupNotifyUnlock::OnBackPressed);
    btnGo->onClick.Add(this, &UiPopupNotifyUnlock::OnLetgo);
}

void UiPopupNotifyUnlock::SetNotifyMode(::TypeMode typeMode) {
    // A further level that opens nothing must not take the guide from a popup that is still showing.
    const Unlock* unlock = UnlockOf(typeMode);
    if (!unlock) return;
    TypeMode = typeMode;
    Show(true);
    txtNotify->text = unlock->text;
    imgMode->sprite = icons[typeMode];
}

void UiPopupNotifyUnlock::OnBackPressed() {
    UICanvas::OnBackPressed();
    PlayButtonSound();
}

void UiPopupNotifyUnlock::OnLetgo() {
    GoToModeUnlock();
    OnBackPressed();
}

void UiPopupNotifyUnlock::GoToModeUnlock() {
    GameManager& game = Manager();
    Screens().UiMainLobby->OnClickButtonBack();
    // Cleared ahead of the early return, so a guide left over from an earlier unlock cannot run
    // for this one.
    game.actionModeUnlock = {};
    const Unlock* unlock = UnlockOf(TypeMode);
    if (!unlock || unlock->guide == NoGuide) return;

    const Callback<> guide{this, [unlock] { ShowGuide(*unlock); }};
    if (game.CurrentMode() == unlock->world) return game.OnTutMoveModeUnlock(guide);
    // With Sumo announced while the player is on the island, the row's world is Lobby and false is
    // passed.
    game.TutChangeMap(unlock->world == TypeMode::Island);
    game.actionModeUnlock = guide;
}
