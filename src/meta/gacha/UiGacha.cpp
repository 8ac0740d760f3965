/*
 * Runs the popup of a machine, from its odds and price to the pull itself. ShowPopupGacha copies
 * the kind, price and machine type from the keeper, and both pull buttons then end in Gacha, which
 * rolls a tier, finds an item and hands it to the roll screen. The gem change is passed as a
 * signed number: negative for a price, positive for a bonus.
 */
#include "meta/gacha/UiGacha.h"

#include "engine/base/Log.h"
#include "meta/lobby/UiMainLobby.h"
#include "openmap/OpenMap.h"
#include "openmap/avatar/PlayerController.h"
#include "openmap/lifting/NpcGacha.h"
#include "openmap/walkers/MobManager.h"

#include <fmt/core.h>

using namespace Engine;

void UiGacha::Start() {
    btnGem->onClick.Add(this, &UiGacha::OnClickGachaGem);
    btnVideo->onClick.Add(this, &UiGacha::OnClickGachaVideo);
    btnClose->onClick.Add(this, &UiGacha::OnClickClose);
    btnGacha->onClick.Add(Screens().UiMainLobby, &UiMainLobby::OnClickShopGacha);
}

void UiGacha::OnEnable() {
    UpdateBgBtnGem();
    btnClose->SetActive(!MobManager::Instance()->IsGuiding());
    Screens().SetLayer(0);
}

void UiGacha::OnDisable() {
    // The object can be disabled when the game manager is already gone, and then there are no
    // screens left to restore.
    if (!GameManager::Instance()) return;
    Screens().SetLayer(1);
    auto map = BalloonRacingController::Current();
    if (map && map->playerController) map->playerController->isOpenGacha = false;
}

void UiGacha::ShowPopupGacha(Ref<NpcGacha> npcGacha) {
    if (!npcGacha) return;
    typeEquipment = npcGacha->typeEquipment;
    isVideo = npcGacha->isVideo;
    // These percentages are only shown. The roll uses the limits in TierOf, so a change to one has
    // to be matched in the other.
    txtLegendary->text = fmt::format("{}%", npcGacha->percentLegend);
    txtRare->text = fmt::format("{}%", npcGacha->percentRare);
    txtCommon->text = fmt::format("{}%", npcGacha->percentCommon);
    // The lucky machine has no common tier, so the whole row is hidden.
    txtCommon->Owner().Parent()->SetActive(!isVideo);
    const bool isFree = MobManager::Instance()->isTutGacha;
    // A price of 0 lets the tutorial's pull pass the balance check and charge nothing.
    numberGem = isFree ? 0 : npcGacha->numberGem;
    txtGem->text = isFree ? "FREE" : std::to_string(numberGem);
}

void UiGacha::UpdateBgBtnGem() { btnGem->image->sprite = sprites[PlayerDataManager::GetGem() >= numberGem]; }

void UiGacha::OnClickGachaGem() {
    // The sprite only makes the button look unavailable; this check is what refuses the pull.
    if (PlayerDataManager::GetGem() < numberGem) return;
    PlayButtonSound();
    Gacha(-numberGem);
}

void UiGacha::OnClickGachaVideo() {
    VarnelAdManager::ShowAdsReward({this, [this] { Gacha(VideoBonusGems); }}, "video_gacha");
}

void UiGacha::OnClickClose() {
    SetActive(false);
    PlayButtonSound();
}

// Limits are inclusive and tested from the rarest up. A normal machine gives VIP up to 2, MEDIUM
// up to 20 and NORMAL above, about 2, 18 and 80 percent. The lucky one gives VIP up to 30 and
// MEDIUM for the rest, so a roll of 25 is VIP there and NORMAL elsewhere.
TypeGacha UiGacha::TierOf(float roll, bool isVIP) {
    constexpr float Legendary = 2, LuckyLegendary = 30, Rare = 20;
    if (roll <= (isVIP ? LuckyLegendary : Legendary)) return TypeGacha::VIP;
    return isVIP || roll <= Rare ? TypeGacha::MEDIUM : TypeGacha::NORMAL;
}

void UiGacha::Gacha(int gemChange) {
    const ItemGacha* item = Manager().DataGacha->GetGacha(typeEquipment, TierOf(Random::Range(0.0f, 100.0f), isVideo));
    if (!item) {
        // A video has been watched for nothing: no item is of that kind and tier.
        if (gemChange > 0) Log::Error("Null roi");
        // Leaves before the gems are touched, so a pull that finds no item costs nothing.
        return;
    }
    Screens().OpenGacha(typeEquipment, isVideo, *item);
    Manager().Profile.AddGem(gemChange);
}
