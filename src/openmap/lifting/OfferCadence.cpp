/*
 * Decides when the map controller puts forward its buffs, gems and doubled luck. Three separate
 * checks do this, for the popups of the lifting offers, for the x5 buffs and for the gems in the
 * lobby. They work with nested countdowns: an inner one runs only once the outer pause is over.
 * The popup checks share checkTimeShowPopup and time_check_show_popup, and the saved flags let
 * InitPopup bring the icons back at a later start.
 */
#include "meta/lobby/UiMainLobby.h"
#include "openmap/OpenMap.h"
#include "openmap/lifting/Player.h"
#include "openmap/lifting/PopupBuff.h"
#include "openmap/walkers/MobManager.h"

using namespace Engine;
using enum TypePopup;

namespace {

constexpr float OfferPeriod = 50;
constexpr float FirstGemReminder = 45;
constexpr float GemReminder = 40;
constexpr float X5ClickPeriod = OfferPeriod - 10;
constexpr float X5SpeedPeriod = OfferPeriod - 30;

/// The gems share the saved flag of the doubled luck.
int FlagOf(TypePopup offer) { return int(offer == popup_gems ? popup_x2_luck : offer); }
bool WasOffered(TypePopup offer) { return PlayerDataManager::GetShowPopup(FlagOf(offer)) == 1; }

// The flag stays at 1 until Player::EndOffer clears it, so it means that the offer was made and
// its buff has not run out since.
void Offer(TypePopup offer) {
    Screens().OpenPopUp(true, int(offer));
    PlayerDataManager::SetShowPopup(FlagOf(offer), 1);
}

}  // namespace

void BalloonRacingController::InitPopup() {
    for (auto [offer, isIconUp] :
         {std::pair{popup_double_hand, &isShow_Icon_Double_Hand}, {popup_auto_click, &isShow_Icon_Auto_Click}}) {
        if (!WasOffered(offer)) continue;
        *isIconUp = true;
        // Moves the rotation in CheckShowPopup on by one for an offer already made.
        ++indexPopup;
    }
    if (typeMap == TypeMap::Lobby && WasOffered(popup_gems)) isShow_Icon_Gem = true;
}

void BalloonRacingController::ShowOfferIcons() {
    UiMainLobby& lobby = *Screens().UiMainLobby;
    lobby.btnGems->SetActive(isShow_Icon_Gem);
    // The icon's flag stays up while the buff runs, hence the second condition.
    lobby.btnDoubleHand->SetActive(isShow_Icon_Double_Hand && !isBuff_Double_Hand);
    lobby.btnAutoClick->SetActive(isShow_Icon_Auto_Click && player && !player->isAutoClick);
}

bool BalloonRacingController::CountDownOffer(TypePopup offer, float& countdown, bool& isIconUp) {
    if (!Time::CountDownTo0(countdown)) return false;
    isIconUp = true;
    countdown = OfferPeriod;
    Offer(offer);
    return true;
}

void BalloonRacingController::CheckShowPopup() {
    if (isShowPopup || isTut) return;
    if (isShow_Icon_Double_Hand && isShow_Icon_Auto_Click && isShow_Icon_X2_Click) {
        if (!Time::CountDownTo0(checkTimeShowPopup)) return;
        checkTimeShowPopup = OfferPeriod;
        return Offer(popup_x2_luck);
    }
    if (!Time::CountDownTo0(time_check_show_popup)) return;
    // Set back on each pass here, so the first offer of doubled luck comes a full 50 seconds after
    // the third icon went up.
    checkTimeShowPopup = OfferPeriod;

    const std::pair<float&, bool&> sequence[] = {{time_Check_Show_Double_Hand, isShow_Icon_Double_Hand},
                                                 {time_Check_Show_Auto_Click, isShow_Icon_Auto_Click},
                                                 {time_Check_Show_X3_Click, isShow_Icon_X2_Click}};
    if (indexPopup >= std::ssize(sequence)) indexPopup = 0;
    // The pair holds references, so CountDownOffer resets the map's own countdown and flag. The
    // index is also cast to TypePopup, so the rows must keep the order of that enum.
    const auto& [countdown, isIconUp] = sequence[indexPopup];
    // An icon already up is passed over without a wait; otherwise the turn stays with this offer
    // until its countdown ends.
    if (isIconUp || CountDownOffer(TypePopup(indexPopup), countdown, isIconUp)) ++indexPopup;
}

void BalloonRacingController::CheckShowUiBuff() {
    // The pause comes last in the condition, so it stands still during a buff or the tutorial.
    if (isBuff_X5_Click || isBuff_X5_Item || isBuff_X5_Speed || isTut || !Time::CountDownTo0(time_check_show_buff))
        return;
    indexUiBuff %= 2;
    const bool isClickStep = indexUiBuff == 0;
    float& countdown = isClickStep ? time_show_buff_x5_autoclick : time_show_buff_x5_speed;
    if (!Time::CountDownTo0(countdown)) return;
    countdown = isClickStep ? X5ClickPeriod : X5SpeedPeriod;
    isShowUiBuff = true;
    // With this icon up, CheckShowPopup passes over the separate auto click offer.
    if (isClickStep) isShow_Icon_Auto_Click = true;
    ++indexUiBuff;
}

void BalloonRacingController::CheckShowPopupLobby() {
    if (isShowPopup || isTut || mobManager->isTutBattle) return;
    if (isShow_Icon_Gem) {
        // The countdown goes on during guidance, so a reminder that fell due meanwhile appears as
        // soon as the guidance ends. The first offer, below, has its countdown stopped instead.
        if (!Time::CountDownTo0(checkTimeShowPopup) || mobManager->IsGuiding()) return;
        checkTimeShowPopup = GemReminder;
        ShowPopupGem();
    } else if (Time::CountDownTo0(time_check_show_popup)) {
        checkTimeShowPopup = FirstGemReminder;
        if (!mobManager->IsGuiding()) CountDownOffer(popup_gems, time_Check_Show_Gem, isShow_Icon_Gem);
    }
}

void BalloonRacingController::ShowPopupGem() { Offer(popup_gems); }
