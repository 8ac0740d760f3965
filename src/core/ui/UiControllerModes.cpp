/*
 * Switches screens, buttons and the joystick as the player moves between game modes. Most modes
 * have an enter handler that sets up their view and an exit handler that takes it down, built on
 * small helpers for the hub's own controls. The handlers share screens, above all UiMainLobby,
 * whose buttons several modes borrow, so what one exit leaves open is what the next entry starts
 * from. Within a handler the order counts too, because HideHubHud switches off things that a mode
 * may need to switch on again.
 */
#include "characters/CharacterState.h"
#include "characters/gym/TutorialController.h"
#include "characters/gym/UiInfoHuman.h"
#include "characters/gym/UiItemUpgrade.h"
#include "core/flow/GameManager.h"
#include "core/save/PlayerDataManager.h"
#include "core/ui/UiController.h"
#include "meta/hud/UiTop.h"
#include "meta/lobby/UiMainLobby.h"
#include "meta/result/UITrySkin.h"
#include "modes/champion/UiBarSpeed.h"
#include "modes/champion/UiChooseRole.h"
#include "modes/match/UiBooster.h"
#include "modes/match/UiPvp.h"
#include "modes/match/UiSearchOpponent.h"
#include "modes/match/UiStart.h"
#include "modes/photo/UiPose.h"
#include "modes/race/UiRace.h"
#include "modes/result/UiGymLose.h"
#include "modes/result/UiGymWin.h"
#include "openmap/balloon/UiBattleTime.h"
#include "openmap/balloon/UiMatching.h"
#include "openmap/balloon/UiRacing.h"
#include "openmap/balloon/UiShowBuff.h"
#include "openmap/lifting/Tutorial.h"

using namespace Engine;

namespace {

// The braced list turns screens of different types into references to their common base, so one
// call can close a mixed set.
void Close(std::initializer_list<Ref<UICanvas>> screens) {
    for (Ref<UICanvas> screen : screens) screen->Show(false);
}

}  // namespace

// UiMainLobby itself stays as it was, since modes still use its buttons. The joystick goes off
// here, so a mode that is steered with it must show it afterwards.
void UiController::HideHubHud() {
    GameManager::Instance()->UnTutMoveMode();
    UiInfoHuman->Show(false);
    ShowSidePanels(false);
    ShowJoystick(false);
}

void UiController::ShowSidePanels(bool isShow) {
    UiMainLobby->objUiLeft->SetActive(isShow);
    UiMainLobby->objUiRight->SetActive(isShow);
    // A player without ads keeps the holder hidden even when the panels come back.
    UiMainLobby->adHolder->SetActive(isShow && !isNoAds);
}

void UiController::ShowGymButtons(bool isShow) {
    for (Ref<Button> button : {UiMainLobby->btnGym, UiMainLobby->btnBack, UiMainLobby->btnGymUpgrade})
        button->SetActive(isShow);
}

void UiController::OnEnterLobby() {
    UiMainLobby->Show(true);
    ReleaseJoystick();
    ShowJoystick(true);
    UiMainLobby->btnBack->SetActive(false);
    UiMainLobby->btnGym->SetActive(false);
    UiInfoHuman->Show(true);
    // Some exits leave screens behind for the lobby to clear: OnExitRun, for one, does not close
    // UiBooster.
    Close({UiRace, UiPvp, UiGymWin, UiGymLose, UiBooster});
    uiMatching->SetActive(false);
    OpenBxhEndGame(false);
    UiTop->Show(true);
    UiTop->objParentMoney->SetActive(true);
    UiTop->objParentGem->SetActive(true);
    // If either check fails, the panels are left as they are rather than hidden.
    if (GameManager::Instance()->TutorialController->CheckTutDone() &&
        PlayerDataManager::IsTutorialGame(TutorialStep::FirstExit))
        ShowSidePanels(true);
}

void UiController::OnExitLobby() {
    ShowJoystick(false);
    GameManager::Instance()->UnTutMoveMode();
}

void UiController::OnEnterGym() {
    Ref<CharacterState> character = CharacterState::Current();
    // By the time this runs there may be no character, or it may be in another action; then the
    // joystick and buttons stay untouched.
    if (!character || character->fsmGameAction.ID_STATE() != GameActionId::Gym) return;
    ShowJoystick(false);
    ShowGymButtons(true);
    UiMainLobby->UpgradeUiGymUpgrade();
    UiItemUpgrade->Show(true);
}

void UiController::OnExitGym() {
    ShowJoystick(true);
    ShowGymButtons(false);
    // The upgrade screen is left through its own back handling instead of a plain Show(false).
    UiItemUpgrade->OnBackPressed();
}

void UiController::OnEnterBoxing() {
    UiMainLobby->Show(true);
    HideHubHud();
    // Comes after the lobby screen is opened, because this button sits on it and boxing uses it
    // without btnBack.
    UiMainLobby->btnGym->SetActive(true);
    UiMainLobby->btnBack->SetActive(false);
    UiPvp->Show(true);
    UiSearchOpponent->Show(false);
    // The skin offer takes the place of the start screen, so the two are not opened together here.
    if (UiTrySkin->isShouldShow())
        UiTrySkin->Show(true);
    else
        UiStart->Show(true);
}

void UiController::OnExitBoxing() {
    Close({UiMainLobby, UiPvp, UiStart});
    ShowJoystick(true);
    // Boxing switched this button on by itself, so closing its screen is not relied on to switch
    // it off.
    UiMainLobby->btnGym->SetActive(false);
}

void UiController::OnEnterRun() {
    UnBubble();
    HideHubHud();
    UiMainLobby->btnBack->SetActive(false);
    UiBooster->Show(true);
}

void UiController::OnExitRun() {
    UiMainLobby->btnGym->SetActive(false);
    ShowJoystick(true);
    UiPvp->Show(false);
}

void UiController::OnEnterSumo() {
    UnBubble();
    HideHubHud();
    // The offer comes after a delay of 1, and its handle is kept so that OnExitSumo can cancel it.
    // Otherwise it could open over whatever follows a quick exit.
    if (UiTrySkin->isShouldShow())
        delayedTrySkin = After(1, [this] { UiTrySkin->Show(true); });
    else
        UiStart->Show(true);
}

void UiController::OnExitSumo() {
    delayedTrySkin.Stop();
    UiBooster->Show(false);
}

void UiController::OnEnterMatching() {
    HideHubHud();
    GameManager::Instance()->objZoneCity->SetActive(false);
    GameManager::Instance()->objZoneIsland->SetActive(false);
    // Must follow HideHubHud, which has just hidden the joystick.
    ShowJoystick(true);
}

void UiController::OnEnterPump() {
    UnBubble();
    UnCooldown();
    HideHubHud();
}

// Also closes the buff offer and the pump hints, which Home would otherwise leave over the hub.
void UiController::OnExitBalloon() {
    // The element type is spelled out because the pieces differ in type, and a bare braced list
    // could not settle on one.
    for (ObjectRef piece : std::initializer_list<ObjectRef>{UiRacing, UiBattleTime, UiShowBuff, UiMainLobby->btnPush})
        piece->SetActive(false);
    OpenFakeMatching(false);
    tutorial->Clear();
    // Both flags are reset on the way out, so that a revive in one round does not carry over to
    // the next.
    GameManager::Instance()->isRevive = false;
    GameManager::Instance()->isReviveRacing = false;
}

void UiController::OnEnterTakePhoto() {
    UiCircleHold->SetActive(true);
    UiTakePhoto->Show(true);
    ShowJoystick(false);
}

void UiController::OnExitTakePhoto() {
    UiCircleHold->SetActive(false);
    UiTakePhoto->Show(false);
    ShowJoystick(true);
}

void UiController::OnEnterKickChampion() {
    // The tap button lives on the lobby screen, which a new scene does not open by itself.
    UiMainLobby->Show(true);
    ShowGymButtons(false);
    UnBubble();
    UnCooldown();
    HideHubHud();
    UiChooseRole->Show(true);
}

void UiController::OnExitKickChampion() {
    Close({UiChooseRole, UiMainLobby, UiBooster, UiBarSpeed});
    UiMainLobby->btnGym->SetActive(false);
}
