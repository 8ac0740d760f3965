#include "characters/Surroundings.h"
#include "core/flow/LevelManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "meta/gacha/UiGacha.h"
#include "meta/lobby/UiMainLobby.h"
#include "meta/result/UiLose.h"
#include "meta/result/UiWin.h"
#include "openmap/BalloonRacingController.h"
#include "openmap/lifting/Player.h"
#include "openmap/lifting/Tutorial.h"
#include "openmap/lifting/UiUpgrade.h"
#include "openmap/walkers/PopupInfoPk.h"
#include "services/ads/VarnelAdManager.h"

using namespace Engine;

namespace {

/// The saved steps of the lifting tutorial that this screen follows.
enum LiftingStep : int { Lifted, Sold, Bought, TookDoubleHand, OpenedUpgrades, EnteredBattle = 11 };

constexpr int DoubleHandGems = 5;
constexpr float UpgradeHintDelay = 5;

BalloonRacingController& OpenMap() { return *LevelManager::instance->balloonRacing; }
bool IsDone(LiftingStep step) { return PlayerDataManager::IsIdTutLifting(step); }

ObjectRef RowOf(ObjectRef button) { return button->Parent(); }

}  // namespace

void UiMainLobby::OnClickTab() {
    (OpenMap().player ? OpenMap().player : OpenMap().playerBattle)->OnClickWeightLifting(false);
}

void UiMainLobby::OnClickDoubleHand() {
    auto grant = [this] {
        OpenMap().player->StartDoubleHand();
        btnDoubleHand->SetActive(false);
        Manager().Profile.AddGem(DoubleHandGems);
        PlaySound(GameSound::PickBuff);
    };
    VarnelAdManager::ShowAdsReward({OpenMap().player, grant}, "Video_Buff_DBHand");
    PlayButtonSound();
}

void UiMainLobby::OnClickBattle() {
    Manager().isChangeMap = true;
    Tweens::Kill(Manager().objTxtTabGrow);
    if (OpenMap().player) OpenMap().player->SaveData();
    if (std::exchange(isTutPlay, false)) {
        PlayerDataManager::SetIdTutLifting(EnteredBattle, 1);
        tutHandToPlay->SetActive(false);
    }
    OnClickPlayLobby();
}

void UiMainLobby::OnClickPlayLobby() {
    PlayButtonSound();
    Manager().isRunning = false;
    Manager().LoadLevelMatching();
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
    SwitchAll(false, {btnShopGacha, btnBattle, Screens().Uigacha, Screens().popupInfoPk});
    PlayButtonSound();
}

void UiMainLobby::ChangeUiZone(TypeMap typeMap) {
    if (typeMap == TypeMap::Lifting) {
        Screens().ShowJoystick(false);
        SwitchAll(false, {btnPush, btnBack});
        CheckTut();
        objTxt->SetActive(IsDone(Lifted));
        if (std::exchange(isInit, true)) return;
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
    if (OpenMap().isShow_Icon_Gem) btnGems->SetActive(true);
    SwitchAll(isValue, objUiMapTycoon);
}

void UiMainLobby::CheckTut() {
    Tutorial& tutorial = *Screens().tutorial;
    ObjectRef tapToGrow = Manager().objTxtTabGrow;
    OpenMap().isTut = true;
    if (!IsDone(Lifted)) {
        btnBack->SetActive(false);
        return Screens().TutGrow();
    }

    tapToGrow->SetActive(true);
    if (!IsDone(Sold)) {
        ShowTutSell(false);
        btnBack->SetActive(false);
        Screens().TutSell();
    } else if (!IsDone(Bought)) {
        btnBack->SetActive(false);
        SwitchAll(true, {&tutorial, tutorial.tutAction.at(Bought)});
        ShowTutBuy();
    } else if (!IsDone(TookDoubleHand)) {
        OpenMap().isTut = false;
        ShowTutBuy();
        tutorial.StartTutPopup();
    } else if (!IsDone(OpenedUpgrades)) {
        SwitchAll(true, {btnSellX3, RowOf(btnSellX3), btnBuyVideo, btnBuy});
        RowOf(btnUpgrade)->SetActive(false);
        horizontalLayout->SetEnabled(true);
        tutorial.StartTutUpgrade(true, UpgradeHintDelay);
        OpenMap().isTutUpgrade = false;
    } else {
        OpenMap().isTut = false;
        SwitchAll(true, objTut);
        SwitchAll(true, {btnBack, btnBattle, RowOf(btnSellX3), btnPlay, btnRole});
        btnGift->SetActive(false);
        Tweens::Kill(tapToGrow);
        Tweens::Scale(tapToGrow, 1, 1).SetEase(Ease::Linear).SetLoops(Tween::Forever, LoopMode::Yoyo);
        horizontalLayout->SetEnabled(true);
    }
}

void UiMainLobby::ShowTutSell(bool isShow) {
    SwitchAll(isShow, objTutSell);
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

void UiMainLobby::TutHandToPlay() {
    isTutPlay = !IsDone(EnteredBattle);
    tutHandToPlay->SetActive(isTutPlay);
}

void UiMainLobby::SetHighScoreTarget() {
    Player& player = *OpenMap().player;
    const float best = PlayerDataManager::GetHighScore();
    txtHighScoreRecord->text = txtHighScoreRecord1->text = "HIGH\nSCORE\n" + Player::FormatFt(best) + "ft";
    imgHighScoreRecord->Frame().SetAnchoredPosition({0, player.objFt->Position().y * best / player.GetHighScore()});
}
