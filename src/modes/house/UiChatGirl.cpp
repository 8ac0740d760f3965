/*
 * Handles two panels: the offer that leads into the girl's house, and the choices inside it. The
 * buttons are wired in Start. Accepting the offer, a kiss, a hug or the piano goes through a
 * rewarded ad, whose callback does the work; refusing and goodbye act at once.
 */
#include "modes/house/UiChatGirl.h"

#include "characters/CharacterState.h"
#include "characters/Surroundings.h"
#include "modes/house/RoomManager.h"
#include "services/ads/VarnelAdManager.h"

using namespace Engine;

void ShowPopupGirl::Start() {
    btnAds->onClick.Add(this, &ShowPopupGirl::OnClickAds);
    btnNoThanks->onClick.Add(this, &ShowPopupGirl::OnBackPressed);
}

void ShowPopupGirl::OnClickAds() {
    const auto goInside = [this] {
        Screens().UnBubble();
        // Accepting also closes the popup and ends the talk with the girl, before the new scene
        // loads.
        OnBackPressed();
        Manager().LoadSceneInGirlHouse();
    };
    VarnelAdManager::ShowAdsReward({this, goInside}, "ads_letgo");
}

void ShowPopupGirl::OnBackPressed() {
    CharacterState::Current()->OnExitNpc();
    Show(false);
}

void UiChatGirl::Start() {
    btnBye->onClick.Add(this, &UiChatGirl::OnClickBye);
    btnKiss->onClick.Add(this, &UiChatGirl::OnClickKiss);
    btnHug->onClick.Add(this, &UiChatGirl::OnClickHug);
    btnPiano->onClick.Add(this, &UiChatGirl::OnClickPiano);
    // The labels show the same amount that Choose pays out.
    txtKiss->text = txtHug->text = txtPiano->text = "+" + std::to_string(diamondBons);
}

void UiChatGirl::OnClickKiss() { Choose("ads_girl_kiss", &RoomManager::OnKiss); }

void UiChatGirl::OnClickHug() { Choose("ads_girl_hug", &RoomManager::OnHug); }

void UiChatGirl::OnClickPiano() { Choose("ads_piano_playing", &RoomManager::OnPiano); }

void UiChatGirl::OnClickBye() {
    BrawnexManager::Current().As<RoomManager>()->OnBye();
    Show(false);
}

// The member pointer tells which scene to play. The room is taken when the ad is requested and
// checked again in the callback, so the gems are paid even if the date is already over.
void UiChatGirl::Choose(const char* placement, void (RoomManager::*scene)()) {
    const auto reward = [this, room = BrawnexManager::Current().As<RoomManager>(), scene] {
        Manager().Profile.AddGem(diamondBons);
        // Her patience may have run out while the video was on its way.
        if (room) (*room.*scene)();
        Show(false);
    };
    VarnelAdManager::ShowAdsReward({this, reward}, placement);
}
