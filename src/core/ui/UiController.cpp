/*
 * Opens and closes the screens of the master scene on behalf of the rest of the game. Most methods
 * activate a screen and hand it its data, some adding a sound. Init must run before the others are
 * relied on, since it sets up the shops and loads the ad and tutorial flags that later calls read.
 * Offers and boosters both go through ShowOnly, which keeps at most one panel of a list visible,
 * and the tutorial hands share ShowTutorialHand.
 */
#include "core/ui/UiController.h"

#include "core/base/Yielders.h"
#include "core/save/PlayerDataManager.h"
#include "core/sound/SoundManager.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Joystick.h"
#include "meta/gacha/ShopGachaCharacter.h"
#include "meta/gacha/UiGacha.h"
#include "meta/gacha/UiGachapon.h"
#include "meta/hud/UiAddMoney.h"
#include "meta/hud/UiTop.h"
#include "meta/lobby/UiBubbleReward.h"
#include "meta/lobby/UiCooldown.h"
#include "meta/result/UiLose.h"
#include "meta/result/UiWin.h"
#include "meta/reward/PopupChestKey.h"
#include "meta/reward/PopupRewardEndGame.h"
#include "meta/shop/ShopCharacter.h"
#include "meta/wheel/LuckyWheel.h"
#include "modes/race/BxhEndGame.h"
#include "openmap/balloon/UiBattleTime.h"
#include "openmap/balloon/UiRacing.h"
#include "openmap/balloon/UiShowBuff.h"
#include "openmap/lifting/PopupBuff.h"
#include "openmap/lifting/Tutorial.h"
#include "openmap/lifting/UiUpgrade.h"
#include "openmap/walkers/Challenges.h"
#include "services/ads/OddeAdsController.h"

using namespace Engine;

namespace {

// Steps of the lifting tutorial.
constexpr int FreeOfferTaken = 3;
constexpr int UpgradePanelOpened = 4;

// Positions in BuffClick, so they must follow the order of that list.
enum Offer { DoubleHandOffer = 0, LuckOffer = 3 };
// Positions in the tutorial's tutAction list, counted from 0: PumpHand is 3.
enum Hand { GrowHand, SellHand, FirstPumpHand, PumpHand };

void ShowOnly(const std::vector<ObjectRef>& panels, int index) {
    // Clearing every panel before the range check means that an index outside the list, such as
    // the -1 from UnPopup, leaves none showing.
    for (ObjectRef panel : panels) panel->SetActive(false);
    if (index >= 0 && index < std::ssize(panels)) panels[index]->SetActive(true);
}

}  // namespace

void UiController::Init() {
    ShopCharacter->Configure(*PlayerDataManager::Instance(), PlayerDataManager::Instance()->DataTextureSkin);
    uiGachapon->Init();
    shopGachaCharacter->Configure();
    isNoAds = PlayerDataManager::IsNoAds();
    isTutUpgrade = PlayerDataManager::IsIdTutLifting(UpgradePanelOpened);
    UiTop->Show(true);
    OddeAdsController::Instance()->iconAnchor = audioAdAnchor;
}

void UiController::ShowJoystick(bool isShow) {
    // Let go before the stick is deactivated, so that it is not put away while still held.
    if (!isShow) ReleaseJoystick();
    stick->SetActive(isShow);
}

void UiController::ReleaseJoystick() { stick->Release(); }

void UiController::SetLayer(int sortLayer) {
    joystick->sortingOrder = sortLayer;
    objImage->SetActive(sortLayer == 0);
}

void UiController::ShowGemGain(const std::string& text) { UiTop->gem->SetMoney(text); }

void UiController::OpenFxPhao() {
    for (Ref<ParticleSystem> firework : fxPhao) firework->Play();
    SoundManager::Instance()->PlayFxSound(GameSound::PhaoHoa);
}

void UiController::OpenLoadingTime(float time, Callback<> action) {
    StartRoutine(LoadingTime(time, std::move(action)));
}

// The action is taken by value because the routine outlives the call that started it; a reference
// would dangle by the time the wait ends.
Routine UiController::LoadingTime(float time, Callback<> action) {
    OpenLoading(true);
    co_await Yielders::Get(time);
    OpenLoading(false);
    action();
}

void UiController::OpenUiWin(int gold) {
    UiWin->Show(true);
    UiWin->Init(gold);
}

void UiController::OpenUiLose() { UiLose->Show(true); }

void UiController::OpenShopCharacter() { ShopCharacter->Show(true); }

void UiController::OpenPopupReward(const RewardEndGame& reward, TypeDialogReward type) {
    if (PopupRewardEndGame->IsShow()) return;
    PopupRewardEndGame->Show(true);
    PopupRewardEndGame->Init(reward, type);
}

void UiController::OpenPopupChestKey(const RewardEndGame& reward) {
    PopupChestKey->Show(true);
    PopupChestKey->Init(reward);
}

void UiController::OpenLuckyWheel() { LuckyWheel->Show(true); }

void UiController::OpenUiUpgrade(bool isShow) {
    // exchange returns the old flag and sets it in one step, so the tutorial part runs at most
    // once per Init. Saving the step makes the next Init read the flag as already set.
    if (!std::exchange(isTutUpgrade, true)) {
        PlayerDataManager::SetIdTutLifting(UpgradePanelOpened);
        tutorial->StartTutUpgrade(false, 1);
        tutorial->StopTutUpgrade();
    }
    UiUpgrade->SetActive(isShow);
}

void UiController::OpenUiRacing(bool isShow) {
    UiRacing->SetActive(isShow);
    UiRacing->Init();
}

void UiController::OpenUiBattleTime(float time, bool isBattle) {
    UiBattleTime->SetBattleTime(time, isBattle);
    UiBattleTime->SetActive(true);
}

void UiController::OpenPopUp(bool isShow, int index) {
    if (isShow) SoundManager::Instance()->PlayFxSound(GameSound::PopUp);
    PopupBuff->SetActive(isShow);
    if (index == DoubleHandOffer) {
        // Until the FreeOfferTaken step is saved, the offer is free: objAds stays hidden and
        // spriteAccepts[0] is used. Afterwards the bool indexes entry 1, the one for a video.
        bool costsVideo = PlayerDataManager::IsIdTutLifting(FreeOfferTaken);
        objAds->SetActive(costsVideo);
        imgAccept->sprite = spriteAccepts[costsVideo];
    }
    ShowOnly(BuffClick, index);
}

void UiController::OpenPopupLuck(bool isShow, bool isPet, const std::string& content) {
    OpenPopUp(isShow, LuckOffer);
    popX2Luck->SetContentPopup(isPet, content);
}

void UiController::OpenBooster(int index) {
    SoundManager::Instance()->PlayFxSound(GameSound::PopUp);
    ShowOnly(booster, index);
}

void UiController::OpenBxhEndGame(bool isShow) { bxhEndGame->SetActive(isShow); }

// Unlike ShowOnly, at throws std::out_of_range for a bad index instead of ignoring it.
void UiController::ShowCooldown(int index) { uiCooldowns.at(index)->Show(true); }

void UiController::UnCooldown() {
    for (Ref<UiCooldown> icon : uiCooldowns) icon->Show(false);
}

void UiController::ShowBubble(int index) {
    uiBubbleRewards.at(index)->Show(true);
    // The checked access above has already thrown if the index is out of range, so the plain one
    // is enough here.
    uiBubbleRewards[index]->SetActive(true);
}

void UiController::UnBubble() {
    for (Ref<UiBubbleReward> bubble : uiBubbleRewards) bubble->Show(false);
}

void UiController::OpenUiShowBuff(bool isShow) {
    UiShowBuff->SetActive(isShow);
    UiShowBuff->SetInitPump();
}

void UiController::OpenShowAds() {
    if (!isNoAds) UiShowAds->SetActive(true);
}

void UiController::ShowUiGacha(bool isShow, Ref<NpcGacha> npcGacha) {
    // The NPC is used only when opening; closing ignores the argument.
    if (isShow) Uigacha->ShowPopupGacha(npcGacha);
    Uigacha->SetActive(isShow);
}

void UiController::OpenGacha(TypeEquipment typeEquipment, bool isVideo, const ItemGacha& item) {
    uiGachapon->Init();
    uiGachapon->SetActive(true);
    uiGachapon->SetUpReward(typeEquipment, isVideo, item);
}

void UiController::ShowNotifyPk(const std::string& content) { notifyStatusPk->ShowContent(content); }

void UiController::OpenShowUiPk(const std::string& player, const std::string& cp, Ref<AiMove> ai) {
    // A challenge that arrives now is dropped, not queued, so the caller gets no popup later.
    if (Uigacha->IsActive() || shopGachaCharacter->IsActive()) return;
    uiNotifyPk->SetInfoPk(player, cp, ai);
    uiNotifyPk->SetActive(true);
}

void UiController::TutGrow() { ShowTutorialHand(GrowHand); }

void UiController::TutSell() { ShowTutorialHand(SellHand); }

void UiController::TutPump() {
    ShowTutorialHand(PumpHand);
    // Replaces the first pump hint with the later one, so that the two hands do not show together.
    tutorial->tutAction.at(FirstPumpHand)->SetActive(false);
}

void UiController::ShowTutorialHand(int hand) {
    tutorial->SetActive(true);
    tutorial->tutAction.at(hand)->SetActive(true);
}
