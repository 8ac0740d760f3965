/*
 * Wires the lobby's buttons and carries the player from the hub to other screens and scenes. Start
 * binds the click handlers; most of these play the button sound and then either open a screen or
 * load a scene. LeaveHubFor serves screens that take the lobby's place, and LeaveHubForScene
 * clears the hub away before a scene or the building map is loaded. OnClickStart instead sets a
 * waiting run or sumo match going.
 */
#include "meta/lobby/UiMainLobby.h"

#include "characters/Surroundings.h"
#include "characters/gym/UiInfoHuman.h"
#include "engine/ui/Button.h"
#include "meta/hud/UiTop.h"
#include "meta/shop/ShopCharacter.h"
#include "meta/unlock/UIProgressCharacter.h"
#include "meta/unlock/UiSelectMap.h"
#include "meta/wheel/UiLuckyGacha.h"
#include "modes/city/CityBuilderMapManager.h"
#include "modes/match/ButtonTapTap.h"
#include "modes/race/UiRace.h"
#include "services/ads/VarnelAdManager.h"
#include "services/analytics/Analytics.h"

using namespace Engine;

void UiMainLobby::Start() {
    const std::pair<ButtonRef, void (UiMainLobby::*)()> handlers[] = {
        {BtnChangeDumbbel, &UiMainLobby::OnClickBtnChangeDumbbel},
        {btnGym, &UiMainLobby::OnClickGym},
        {btnBack, &UiMainLobby::OnClickButtonBack},
        {btnAutoClick, &UiMainLobby::OnClickAutoClick},
        {btnAddCoin, &UiMainLobby::OnClickAddCoin},
        {btnAddExp, &UiMainLobby::OnClickAddExp},
        {btnAddGem, &UiMainLobby::OnClickGem},
        {btnShop, &UiMainLobby::OnOpenShop},
        {btnGacha, &UiMainLobby::OnOpenGacha},
        {btnBuilding, &UiMainLobby::OnClickBuilding},
        {btnSelectMap, &UiMainLobby::OnSelectMap},
        {btnProgress, &UiMainLobby::OnOpenProgress},
    };
    // Each button in the table is dereferenced unchecked, so all of them must be assigned;
    // btnSetting alone may be missing.
    for (auto [button, handler] : handlers) button->onClick.Add(this, handler);
    if (btnSetting) btnSetting->onClick.Add(this, PlayButtonSound);
    objAdsAutoClick->SetActive(IsStepDone(TutorialStep::FirstAutoClick));
    ButtonTapTap = btnGym->Get<::ButtonTapTap>();
}

void UiMainLobby::Show(bool isShown) {
    UICanvas::Show(isShown);
    // The ad holder goes off whether the lobby is shown or hidden, so ShowHubPanels(true) has to
    // come after Show(true) for it to appear.
    adHolder->SetActive(false);
}

void UiMainLobby::ShowHubPanels(bool isShown) {
    objUiLeft->SetActive(isShown);
    objUiRight->SetActive(isShown);
    adHolder->SetActive(isShown && !PlayerDataManager::IsNoAds());
}

// The flag is set on the current character before the screen opens, and the lobby hides itself
// last.
void UiMainLobby::LeaveHubFor(UICanvas& screen) {
    PlayButtonSound();
    CharacterState::Current()->IsUiShowInteract = true;
    screen.Show(true);
    Screens().UiTop->Show(false);
    Hints().ShowTut(TutorialController::HintMove, false);
    Screens().UnBubble();
    Show(false);
}

void UiMainLobby::OnOpenShop() { LeaveHubFor(*Screens().ShopCharacter); }

void UiMainLobby::OnOpenGacha() { LeaveHubFor(*Screens().UiLuckyGacha); }

// Unlike the shop and the gacha, this opens over the lobby, which stays shown along with UiTop.
void UiMainLobby::OnOpenProgress() {
    PlayButtonSound();
    CharacterState::Current()->IsUiShowInteract = true;
    Screens().UiProgressCharacter->Show(true);
}

void UiMainLobby::OnSelectMap() {
    PlayButtonSound();
    Screens().UiSelectMap->Show(true);
    StoreStep(TutorialStep::MapSelectOpened);
    Hints().TutSelectMap();
}

// Every caller runs this before it loads anything, while the hub's zones and screens are still
// there to be switched off.
void UiMainLobby::LeaveHubForScene() {
    Screens().OnExitLobby();
    Screens().UnBubble();
    Screens().UiInfoHuman->Show(false);
    Show(false);
    SwitchAll(false, {Manager().objZoneCity, Manager().objZoneIsland});
    Hints().ShowTut(TutorialController::HintMove, false);
    Manager().SetMoveToGym(false);
}

void UiMainLobby::OnClickStudio() {
    PlayButtonSound();
    LeaveHubForScene();
    Manager().LoadSceneTakePhoto();
}

void UiMainLobby::OnClickStory() {
    PlayButtonSound();
    LeaveHubForScene();
    Manager().LoadSceneStoryline();
}

void UiMainLobby::OnClickBuilding() {
    GameManager& game = Manager();
    UiTop& top = *Screens().UiTop;
    LeaveHubForScene();
    top.Show(false);
    // The building map is loaded within this same flow, so the hub's map, its island and the money
    // and gem counters are switched off by hand first.
    SwitchAll(false, {game.objMapAll, game.objIsland, game.objIslandDeco, top.objParentMoney, top.objParentGem});
    CityBuilderMapManager::Instance()->LoadCurrentMap();
    Analytics::LogEventByName("OnEnterBuilding");
    VarnelAdManager::ShowBannerCollab();
}

void UiMainLobby::OnClickBtnSpin() {
    PlayButtonSound();
    Screens().OpenLuckyWheel();
}

void UiMainLobby::OnClickShopSkin() {
    PlayButtonSound();
    Screens().OpenShopCharacter();
}

void UiMainLobby::OnClickLifting() {
    PlayButtonSound();
    Manager().LoadSceneLifting();
}

void UiMainLobby::OnClickBtnPlay() {
    Manager().StartLevel();
    Show(false);
    PlayButtonSound();
}

void UiMainLobby::OnClickStart() {
    BrawnexManager& scene = *BrawnexManager::Current();
    // In any other mode the click does nothing and the button stays. Run and Sumo both start here,
    // but only Run also opens the race screen.
    if (scene.TypeMode != TypeMode::Run && scene.TypeMode != TypeMode::Sumo) return;
    btnStart->SetActive(false);
    scene.IsInGame = true;
    if (scene.TypeMode == TypeMode::Run) Screens().UiRace->Show(true);
}

void UiMainLobby::SetLayoutKey() { UiTop::DrawKeys(listImgKeys); }
