/*
 * Handles the gym side of the hub: taps that train the player, the back button, the switch of
 * exercise and the price and level shown for the next upgrade. The two tutorial steps here are
 * stored as they are passed, and later clicks take the ordinary path.
 */
#include "characters/Surroundings.h"
#include "core/base/Calculation.h"
#include "core/data/GymData.h"
#include "core/effects/MMapGuide.h"
#include "engine/ui/Label.h"
#include "meta/lobby/UiMainLobby.h"

using namespace Engine;

void UiMainLobby::OnClickGym() {
    auto player = CharacterState::Current();
    if (!player) return;
    // The first tap also moves the tutorial on, and it still reaches the player below like any
    // other.
    if (!IsStepDone(TutorialStep::FirstTap)) {
        StoreStep(TutorialStep::FirstTap);
        Hints().ShowTut(TutorialController::HintTapToGrow, false);
        Hints().OnTutUpgrade();
        Hints().TutDone(TutorialController::LessonTap);
    }
    player->OnClick();
    const TypeMode mode = player->brawnex->TypeMode;
    if (mode == TypeMode::Sumo || mode == TypeMode::Run) PlaySound(GameSound::PushClick);
}

void UiMainLobby::OnClickButtonBack() {
    // On the open map this button leaves the zone instead, before the gym player is looked up.
    if (objOpenMap->IsActiveSelf()) return OnClickLeaveZone();
    auto player = CharacterState::Current();
    PlayButtonSound();
    // He returns to the lobby before the tutorial is consulted, so the early returns below skip
    // hints only, not the exit.
    player->fsmGameAction.ChangeState(GameActionId::Lobby);
    if (IsStepDone(TutorialStep::FirstExit)) {
        Hints().CheckUnlockSelectMap();
        if (player->_level >= CharacterState::LEVEL_UNLOCK_ISLAND) Hints().TutSelectMap();
        return;
    }
    // The unlock popup can bring him out early, and the slap host would not yet speak to him.
    if (!player->brawnex->IsTutDone) return;
    StoreStep(TutorialStep::FirstExit);
    Hints().TutDone(TutorialController::LessonBack);
    // There is no slap host on the island to be led to.
    if (player->brawnex->TypeMode != TypeMode::Lobby) return ShowHubPanels(true);
    Manager().mBattle->posCharacter = player;
    Hints().ShowTut(TutorialController::HintBattle, true);
}

void UiMainLobby::OnClickBtnChangeDumbbel() {
    CharacterState& player = *CharacterState::Current();
    player.gameActionId == GameActionId::Gym_Dumbbell ? player.ChangeAniDumbbel() : player.ChangeAniLifting();
    PlayButtonSound();
}

void UiMainLobby::UpgradeUiGymUpgrade() {
    CharacterState& player = *CharacterState::Current();
    const auto& rows = Manager().DataUpgrade->GetLevelUpgrades(player.gameActionId);
    const int level = player.LevelOf(player.gameActionId);
    // Past the last row there is no next price, so both texts keep what they showed. With 5 rows,
    // level 4 shows rows[4] and the text 5, while level 5 returns here.
    if (level >= std::ssize(rows)) return;
    txtCoin->text = Calculation::FormatValue(rows[level].gold);
    txtLvl->text = std::to_string(level + 1);
}
