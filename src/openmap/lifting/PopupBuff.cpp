/*
 * Runs one timed offer from opening to reward. While the popup is enabled, the avatar's rotation
 * is locked and the map is flagged as showing a popup; disabling it undoes both. Accepting leads
 * through a rewarded video, or straight on when IsFree holds, and both ways end in SetReward,
 * which closes the popup and grants what typePopup selects.
 */
#include "openmap/lifting/PopupBuff.h"

#include "engine/base/Log.h"
#include "meta/gacha/DataGacha.h"
#include "openmap/OpenMap.h"
#include "openmap/avatar/RotationJoystick.h"
#include "openmap/lifting/Player.h"
#include "openmap/lifting/Tutorial.h"
#include "services/analytics/Analytics.h"

using namespace Engine;

namespace {

constexpr float GrowSeconds = 1;
constexpr int FewestGems = 50;
constexpr int MostGems = 99;

void MarkOpen(bool isOpen) {
    RotationJoystick::LockRotate(isOpen);
    if (auto map = BalloonRacingController::Current()) map->isShowPopup = isOpen;
}

}  // namespace

void PopupBuff::Awake() {
    btnAccept->onClick.Add(this, &PopupBuff::OnClickAccept);
    btnNoTks->onClick.Add(this, &PopupBuff::OnClickNoTks);
}

void PopupBuff::OnEnable() {
    // Ends a tween left from an earlier opening, which would otherwise fight the new one over the
    // scale.
    Tweens::Kill(&Owner());
    Owner().SetLocalScale(0);
    Tweens::Scale(this, 1, GrowSeconds).SetEase(Ease::OutExpo);
    // The tutorial goes on only from its acceptance.
    btnNoTks->SetActive(!IsFree());
    MarkOpen(true);
}

void PopupBuff::OnDisable() { MarkOpen(false); }

void PopupBuff::SetContentPopup(bool drawsPet, const std::string& content) {
    isPet = drawsPet;
    txtX2Luck->text = content;
}

bool PopupBuff::IsFree() const {
    // Turns false for good once OnClickAccept marks the step, so later double hands cost a video.
    return typePopup == TypePopup::popup_double_hand && !IsDone(LiftingStep::TookDoubleHand);
}

void PopupBuff::OnClickAccept() {
    if (!IsFree()) {
        VarnelAdManager::ShowAdsReward({&OpenMap(), [this] { SetReward(); }}, "video_buff_hand");
        return;
    }
    SetReward();
    Screens().tutorial->StartTutOut();
    Screens().tutorial->objTutDoubleHand->SetActive(false);
    MarkDone(LiftingStep::TookDoubleHand);
}

void PopupBuff::SetReward() {
    // Closes the popup before granting, as AcceptX2Luck opens a screen of its own.
    Screens().UnPopup();
    BalloonRacingController& map = OpenMap();
    switch (typePopup) {
    case TypePopup::popup_double_hand: map.player->StartDoubleHand(); break;
    case TypePopup::popup_auto_click: map.player->StartAutoClick(); break;
    case TypePopup::popup_x3_click: map.player->StartAutoX3Click(); break;
    case TypePopup::popup_x2_luck: AcceptX2Luck(); break;
    case TypePopup::popup_gems:
        // The upper end is left out of the draw, hence the + 1: 50 to 99 gems.
        Manager().Profile.AddGem(Random::Range(FewestGems, MostGems + 1));
        map.isShow_Icon_Gem = false;
        break;
    }
    PlaySound(GameSound::PickBuff);
    // Comes on top of the reward, so a gem offer pays its draw and this bonus.
    Manager().Profile.AddGem(VideoBonusGems);
    PlayButtonSound();
}

void PopupBuff::AcceptX2Luck() {
    const TypeEquipment kind = isPet ? TypeEquipment::Pet : TypeEquipment::Wing;
    // The chance is in percent: with percentLegendX2 at 5, rolls from 0 to 5 out of 100 give VIP.
    const TypeGacha tier = Random::Range(0.0f, 100.0f) <= percentLegendX2 ? TypeGacha::VIP : TypeGacha::MEDIUM;
    const ItemGacha* item = Manager().DataGacha->GetGacha(kind, tier);
    if (!item) return Log::Error("Null roi");
    Screens().OpenGacha(kind, true, *item);
}

void PopupBuff::OnClickNoTks() {
    Screens().UnPopup();
    VarnelAdManager::ShowInterstitial("inter_popup");
    Analytics::LogEventByName("inter_popup");
    PlayButtonSound();
}
