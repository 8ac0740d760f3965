/*
 * Switches the lobby screen between the hub, the open map and its lifting zone. EnterOpenMap and
 * LeaveOpenMap swap whole groups of controls, and ChangeUiZone then adapts them to the zone
 * entered. In the lifting zone CheckTut has the last word on which buttons show, from the first
 * lifting step not yet done. The shop and the battle button keep small flags of their own so that
 * closing or leaving puts things right.
 */
#include "characters/gym/UiInfoHuman.h"
#include "core/base/Calculation.h"
#include "core/effects/MMapGuide.h"
#include "engine/ui/Layout.h"
#include "meta/gacha/ShopGachaCharacter.h"
#include "meta/gacha/UiGacha.h"
#include "meta/gacha/UiGachapon.h"
#include "meta/hud/UiTop.h"
#include "meta/lobby/UiMainLobby.h"
#include "meta/result/UiLose.h"
#include "meta/result/UiWin.h"
#include "openmap/OpenMap.h"
#include "openmap/avatar/PlayerController.h"
#include "openmap/lifting/Player.h"
#include "openmap/lifting/Tutorial.h"
#include "openmap/lifting/UiUpgrade.h"
#include "openmap/walkers/Challenges.h"

using namespace Engine;
using enum LiftingStep;

namespace {

constexpr float UpgradeHintDelay = 5;

ObjectRef RowOf(ObjectRef button) { return button->Parent(); }

}  // namespace

void UiMainLobby::EnterOpenMap() {
    GameManager& game = Manager();
    UiController& ui = Screens();
    Show(true);
    ShowHubPanels(false);
    ui.UiInfoHuman->Show(false);
    ui.UnBubble();
    ui.UnCooldown();
    game.UnTutMoveMode();
    Hints().ShowTut(TutorialController::HintMove, false);
    Hints().HideMoveToGym();
    SwitchAll(false, {game.objZoneCity, game.objZoneIsland, ui.UiTop->objParentMoney, btnGym, btnPush, objLeft,
                      BtnChangeDumbbel});
    // The visit starts on foot, so the lifting controls and their tutorial go first; ChangeUiZone
    // brings them back at the zone.
    HideLiftingControls();
    SwitchAll(true, {objOpenMap, objWalking, btnShopGacha, ui.UiTop->objParentGem});
    ShowMoney(TypeItem::Money);
}

// Gives back the money bar, the auto click button and BtnChangeDumbbel. The zones, btnGym, btnPush
// and the hub panels are not switched on here.
void UiMainLobby::LeaveOpenMap() {
    UiController& ui = Screens();
    HideLiftingControls();
    posSpawn->DestroyChildren();
    ui.UnPopup();
    ui.shopGachaCharacter->Show(false);
    SwitchAll(false, {objOpenMap, ui.Uigacha, ui.uiGachapon, ui.popupInfoPk, ui.notifyStatusPk, ui.uiNotifyPk});
    SwitchAll(true, {ui.UiTop->objParentMoney, btnAutoClick, BtnChangeDumbbel});
}

void UiMainLobby::HideLiftingControls() {
    SwitchAll(false, {objLifting, objRight, btnBack, Screens().UiUpgrade});
    Screens().tutorial->Clear();
}

// Rereads the stored money whichever item is said to have changed.
void UiMainLobby::ShowMoney(TypeItem /*changed*/) {
    txtMoney->text = Calculation::FormatValue(PlayerDataManager::GetMoney());
}

void UiMainLobby::OnClickTab() {
    Screens().tutorial->OnCLick();
    (OpenMap().player ? OpenMap().player : OpenMap().playerBattle)->OnClickWeightLifting(false);
}

void UiMainLobby::OnClickLeaveZone() {
    OpenMap().playerController->ExitZone();
    Screens().tutorial->tutAction.front()->TutOutDone();
    PlayButtonSound();
}

void UiMainLobby::OnClickPlaza() {
    PlayButtonSound();
    Manager().LoadSceneBalloonRacing();
}

void UiMainLobby::OnClickBattle() {
    Manager().isChangeMap = true;
    Tweens::Kill(Manager().objTxtTabGrow);
    // A lifter's progress is written before the match takes over; without a lifter there is
    // nothing to save here.
    if (OpenMap().player) OpenMap().player->SaveData();
    // Reads and clears the flag in one go, so the step is marked once. TutHandToPlay raises the
    // flag again only while EnteredBattle is not done.
    if (std::exchange(isTutPlay, false)) {
        MarkDone(EnteredBattle);
        tutHandToPlay->SetActive(false);
    }
    OnClickPlayLobby();
}

void UiMainLobby::OnClickPlayLobby() {
    PlayButtonSound();
    BalloonRacingController::LeaveForMatch();
    OpenMap().isInGame = false;
}

void UiMainLobby::OnClickHome() {
    Manager().gate = true;
    PlayButtonSound();
    Manager().LoadLevelTycoon();
}

void UiMainLobby::OnClickShopGacha() {
    Screens().UnPopup();
    Screens().ShowJoystick(false);
    // Must be read before the next line hides the button, or closing the shop would never bring it
    // back.
    hadBattleButton = btnBattle->Owner().IsActiveSelf();
    SwitchAll(false, {btnShopGacha, btnBattle, Screens().Uigacha, Screens().popupInfoPk});
    Screens().shopGachaCharacter->Show(true);
    PlayButtonSound();
}

void UiMainLobby::OnShopGachaClosed() {
    btnShopGacha->SetActive(true);
    btnBattle->SetActive(hadBattleButton);
    // The lifting zone is played without the joystick, so closing the shop there leaves it hidden.
    Screens().ShowJoystick(OpenMap().typeMap != TypeMap::Lifting);
}

// Types other than Lifting and Lobby change nothing.
void UiMainLobby::ChangeUiZone(TypeMap typeMap) {
    if (typeMap == TypeMap::Lifting) {
        Screens().ShowJoystick(false);
        SwitchAll(false, objTut);
        SwitchAll(false, {objWalking, btnPush, btnBack, btnBattle, btnRole, RowOf(btnSellX3), Manager().objTxtTabGrow});
        SwitchAll(true, {objLifting, objRight, btnBuy});
        // Has to come after the switches above, since it turns some of the same objects on again:
        // objTxtTabGrow goes off there and returns here once Lifted is done.
        CheckTut();
        UpdateUi();
        objTxt->SetActive(IsDone(Lifted));
        // At every entry, not only the first: the upgrade badge and the record follow the money and the best height
        // of this visit.
        Screens().UiUpgrade->LoadItem();
        SetHighScoreTarget();
    } else if (typeMap == TypeMap::Lobby) {
        ActiveUiMapTycoon(false);
        Screens().UiWin->Show(false);
        Screens().UiLose->Show(false);
    }
}

void UiMainLobby::ActiveUiMapTycoon(bool isValue) {
    Screens().ShowJoystick(true);
    btnShopGacha->SetActive(true);
    btnBattle->SetActive(false);
    // Only ever switched on here; when the gem icon is not to be shown, btnGems stays as it was.
    if (OpenMap().isShow_Icon_Gem) btnGems->SetActive(true);
    objGate->SetActive(isValue);
}

// Walks the steps in the order Lifted, Sold, Bought, TookDoubleHand, OpenedUpgrades and sets the
// screen up for the first one missing. Someone who has sold but not bought gets the buying branch,
// whatever later steps say.
void UiMainLobby::CheckTut() {
    Tutorial& tutorial = *Screens().tutorial;
    // Holds through lifting, selling, buying and the upgrade step; only the double hand branch and
    // the finished one clear it.
    OpenMap().isTut = true;
    if (!IsDone(Lifted)) {
        btnBack->SetActive(false);
        return Screens().TutGrow();
    }

    Manager().objTxtTabGrow->SetActive(true);
    if (!IsDone(Sold)) {
        // Shows the row without its button, which stays hidden until ShowTutSell is called with
        // true.
        ShowTutSell(false);
        btnBack->SetActive(false);
        Screens().TutSell();
    } else if (!IsDone(Bought)) {
        btnBack->SetActive(false);
        SwitchAll(true, {&tutorial, tutorial.tutAction.at(TutAction::Buy_item)});
        ShowTutBuy();
    } else if (!IsDone(TookDoubleHand)) {
        OpenMap().isTut = false;
        ShowTutBuy();
        tutorial.StartTutPopup();
    } else if (!IsDone(OpenedUpgrades)) {
        // Undoes ShowTutBuy, which hid the video and sell buttons in the earlier steps. The
        // upgrade row stays out until ShowTutUpgrade.
        SwitchAll(true, {btnSellX3, RowOf(btnSellX3), btnBuyVideo, btnBuy, RowOf(btnBuy)});
        RowOf(btnUpgrade)->SetActive(false);
        horizontalLayout->SetEnabled(true);
        tutorial.StartTutUpgrade(true, UpgradeHintDelay);
        OpenMap().isTutUpgrade = false;
    } else {
        OpenMap().isTut = false;
        SwitchAll(true, objTut);
        SwitchAll(true, {btnBack, btnBattle, RowOf(btnSellX3), btnRole});
        OpenMap().player->PulseTapToGrow();
        horizontalLayout->SetEnabled(true);
    }
}

void UiMainLobby::ShowTutSell(bool isShow) {
    btnSellX3->SetActive(isShow);
    RowOf(btnSellX3)->SetActive(true);
}

void UiMainLobby::ShowTutBuy() {
    SwitchAll(false, {btnBuyVideo, btnSellX3});
    SwitchAll(true, {RowOf(btnBuy), RowOf(btnSellX3)});
}

void UiMainLobby::ShowTutUpgrade() { RowOf(btnUpgrade)->SetActive(true); }

void UiMainLobby::ShowTutOut() {
    btnBack->SetActive(true);
    Screens().tutorial->TutOut();
}

// The hand shows until a battle has been entered; isTutPlay tells OnClickBattle to mark that step
// and hide it.
void UiMainLobby::TutHandToPlay() {
    isTutPlay = !IsDone(EnteredBattle);
    tutHandToPlay->SetActive(isTutPlay);
}

void UiMainLobby::SetHighScoreTarget() {
    txtHighScoreRecord1->text = Player::RecordText(PlayerDataManager::GetHighScore());
}
