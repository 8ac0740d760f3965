/*
 * Runs the player's timed buffs as coroutines: each sets its effect, waits 30 seconds and takes
 * the effect back. The effects are mostly flags on the map controller, which the lifting code
 * reads at every lift. The clean-up stands after the wait, so a buff that is restarted keeps its
 * effect and cleans up once, at the end of the last run. EndOffer then makes room for the popup
 * schedule to offer the buff again.
 */
#include "core/data/GymData.h"
#include "core/data/LiftingData.h"
#include "meta/lobby/UiMainLobby.h"
#include "openmap/OpenMap.h"
#include "openmap/lifting/Player.h"
#include "openmap/lifting/PopupBuff.h"

using namespace Engine;

namespace {

constexpr float BuffSeconds = 30;
constexpr float PauseBeforeOffers = 15;
constexpr float PauseBeforeX5Buffs = 20;
constexpr int RowsLent = 4;

// isRunning refers to the map's own flag, so the caller chooses which buff ends.
void EndX5Buff(BalloonRacingController& map, bool& isRunning) {
    isRunning = map.isShowUiBuff = false;
    map.time_check_show_buff = PauseBeforeX5Buffs;
}

}  // namespace

void Player::EndOffer(TypePopup offer, bool& isIconUp) {
    isIconUp = false;
    balloonRacing->time_check_show_popup = PauseBeforeOffers;
    // Cleared so that the next InitPopup does not bring back the icon of a buff that is over.
    PlayerDataManager::SetShowPopup(int(offer), 0);
}

Routine Player::AutoClick() {
    isAutoClick = true;
    co_await Wait(BuffSeconds);
    isAutoClick = false;
    // The x5 click has no timer here; it ends together with the auto click.
    if (balloonRacing->isBuff_X5_Click) EndX5Buff(*balloonRacing, balloonRacing->isBuff_X5_Click);
    EndOffer(TypePopup::popup_auto_click, balloonRacing->isShow_Icon_Auto_Click);
}

Routine Player::DoubleHand() {
    balloonRacing->isBuff_Double_Hand = true;
    SetAnimatorFloat(AnimParams::LIFTING_TYPE, 1);
    // Needs the flag set above, without which it does nothing.
    ReloadItemHandLeft();
    co_await Wait(BuffSeconds);
    balloonRacing->isBuff_Double_Hand = false;
    SetAnimatorFloat(AnimParams::LIFTING_TYPE, 0);
    Drop(itemWeights2);
    EndOffer(TypePopup::popup_double_hand, balloonRacing->isShow_Icon_Double_Hand);
}

void Player::ReloadItemHandLeft() {
    if (balloonRacing->isBuff_Double_Hand) Hold(itemWeights2, posItemWeightLefts.at(idModel), indexItem);
}

Routine Player::X2Click() {
    balloonRacing->isBuff_X2_Click = true;
    co_await Wait(BuffSeconds);
    balloonRacing->isBuff_X2_Click = false;
    EndOffer(TypePopup::popup_x3_click, balloonRacing->isShow_Icon_X2_Click);
}

Routine Player::Add5Lvl(bool isBuff5LvlSpeed) {
    if (!isBuff5LvlSpeed) {
        LendWeight(PlayerDataManager::GetDataIdItemWeight() + RowsLent);
        co_await Wait(BuffSeconds);
        // Reads the saved weight again, so one bought during the loan is the one he keeps.
        co_return LendWeight(PlayerDataManager::GetDataIdItemWeight());
    }
    const UpgradeItem& speeds = Manager().DataUpgrade->GetLiftingSpeed();
    // The table starts at level 1, so a row 4 past the level number is 5 levels up: level 2 reads
    // row 6, the value of level 7. Near the end of the table the last value serves.
    const int row = PlayerDataManager::GetDataUpgrade(UpgradeKey::LiftingSpeed) + RowsLent;
    ChangeSpeedLifting(speeds.value.at(std::min(row, int(speeds.value.size()) - 1)));
    co_await Wait(BuffSeconds);
    ChangeSpeedLifting(UpgradeValue(speeds, UpgradeKey::LiftingSpeed));
    EndX5Buff(*balloonRacing, balloonRacing->isBuff_X5_Speed);
}

// Saves nothing, so the weight he owns can be put back afterwards.
void Player::LendWeight(int row) {
    row = Manager().DataMuscleUp->Row(row);
    InitItemWeight(row);
    ReloadItemHandLeft();
    _numberMuscleUp = Manager().DataMuscleUp->GetItemWeight(row).numberMuscleUp;
    Screens().UiMainLobby->ShowWeightInUse(row);
}
