/*
 * Opens the machine's popup while the player stands in the trigger, and times the offer of doubled
 * luck to one who stays. Entering raises isCheckShow, without which Update does nothing; leaving
 * lowers it and prepares the wait for a return visit. Update runs down one of two timers, chosen
 * by isShowPopup, and pushes back the map's own popup timer so that the two sources of offers do
 * not crowd each other.
 */
#include "openmap/lifting/NpcGacha.h"

#include "meta/gacha/DataGacha.h"
#include "meta/gacha/ShopGachaCharacter.h"
#include "openmap/OpenMap.h"
#include "openmap/avatar/PlayerController.h"
#include "openmap/lifting/Tutorial.h"
#include "openmap/walkers/MobManager.h"

using namespace Engine;

namespace {

constexpr float GapBetweenOffers = 20;
constexpr float ShortestReturnWait = 10;

void SetAvatarHere(bool isHere) {
    if (auto avatar = OpenMap().playerController) avatar->isOpenGacha = isHere;
}

}  // namespace

void NpcGacha::OnTriggerEnter(Collider& other) {
    const MobManager& mobs = *MobManager::Instance();
    if (!other.HasTag("Player") || isTut || mobs.isTutBattle) return;
    if (mobs.isTutGacha) {
        Screens().ShowJoystick(false);
        Screens().tutorial->objHandGacha->SetActive(true);
        Screens().tutorial->txtTut->SetActive(false);
    }
    Screens().ShowUiGacha(true, this);
    if (!mobs.IsGuiding()) isCheckShow = true;
    SetAvatarHere(true);
}

void NpcGacha::OnTriggerExit(Collider& other) {
    if (!other.HasTag("Player")) return;
    Screens().ShowUiGacha(false, nullptr);
    isCheckShow = false;
    // What is left of the regular wait carries over to the next visit, but as 10 seconds at least:
    // 25 left stays 25, 4 left becomes 10.
    timeShowX2Luck = std::max(timeCheckShow, ShortestReturnWait);
    if (!MobManager::Instance()->IsGuiding()) isShowPopup = true;
    SetAvatarHere(false);
}

void NpcGacha::Update() {
    BalloonRacingController& map = OpenMap();
    if (!isCheckShow || map.typeMap != TypeMap::MapAll) return;
    float& countdown = isShowPopup ? timeShowX2Luck : timeCheckShow;
    // The wait after a return visit runs out below 0, the regular one already at 0.
    const bool isDue = isShowPopup ? Time::CountDownPast0(countdown) : Time::CountDownTo0(countdown);
    // An open popup keeps the wait at 20 seconds or more, so an offer that falls due behind it is
    // put off, not lost.
    if (map.isShowPopup) countdown = std::max(countdown, GapBetweenOffers);
    if (map.isShowPopup || !isDue) return;

    timeCheckShow = OfferPeriod;
    const bool isTossUp = std::exchange(isShowPopup, false);
    // If the shop is open the offer lapses, and isCheckShow stays down until the player enters
    // again.
    isCheckShow = !Screens().shopGachaCharacter->IsShow();
    if (!isCheckShow) return;
    const bool isPet = typeEquipment == TypeEquipment::Pet;
    if (!isTossUp || RollPercent(50))
        Screens().OpenPopupLuck(true, isPet, isPet ? "Gacha pet x2 luck" : "Gacha skin x2 luck");
    map.checkTimeShowPopup = std::max(map.checkTimeShowPopup, GapBetweenOffers);
}

void NpcGacha::EndTut() { MobManager::Instance()->EndTut(); }

void NpcGacha::Reward(const ItemGacha& item) const {
    PlayerDataManager::Instance()->SetUnlockSkin(typeEquipment, item.id);
}
