/*
 * Runs a prize wheel with free and video spins, and a bar of items won by the total number of
 * spins. StartRotateWheel draws the slot and books the spin while the wheel is still turning;
 * OnCompleteRotate then pays what slotWheel points at and calls Init to redraw. Both kinds of spin
 * raise the count behind the bar, and milestones are paid while ItemFreeReward::Init draws them.
 * While isTurning is set, both buttons are disabled.
 */
#include "meta/wheel/LuckyWheel.h"

#include "characters/Surroundings.h"
#include "core/base/Helper.h"
#include "core/data/LookData.h"
#include "engine/base/Log.h"
#include "engine/tween/Tween.h"
#include "meta/reward/Prizes.h"
#include "services/ads/VarnelAdManager.h"

#include <cmath>

using namespace Engine;
using Store = PlayerDataManager;

namespace {

constexpr int NUMBER_ROTATE_AROUND = 5;
constexpr float TIME_ROTATE = 3;
// 360 / 8 = 45 degrees for a slot.
constexpr float SlotDegrees = 360.0f / LuckyWheel::NUMBER_PIECE_OF_WHEEL;
constexpr double FreeSpinWaitSeconds = 1800;
constexpr float PointerHeight = 55;
constexpr float MilestoneHeight = 10;

const DataLuckyWheel& WheelTable() { return *Store::Instance()->DataLuckyWheel; }

/// Nothing for a slot that holds no item.
std::optional<RewardEndGame> ItemOf(const DataRewardLuckyWheel& slot) {
    constexpr std::pair<TypeGift, TypeEquipment> Kinds[] = {{TypeGift::HAT, TypeEquipment::Hat},
                                                            {TypeGift::SKIN, TypeEquipment::Skin},
                                                            {TypeGift::PET, TypeEquipment::Pet}};
    for (const auto& [gift, kind] : Kinds)
        if (slot.Type == gift) return RewardEndGame{kind, slot.IdType, 0, slot.NumberCoinReplace};
    // Gold ends here too, so callers have to check the slot's type to tell it from a slot that
    // pays nothing.
    return {};
}

/// The popup comes first, while the item is still new and shows as itself.
void Present(const RewardEndGame& item) {
    Screens().OpenPopupReward(item, TypeDialogReward::LUCKY_WHEEL);
    Prizes::Unlock(item.Type, item.Id);
}

// A stored free spin or a date that cannot be parsed means no wait. Rounding up keeps the result
// above 0 until the time has fully passed: 100.4 seconds after the last spin, 1699.6 are left and
// 1700 is returned. The clamp holds the wait to 1800 if the clock has been set back.
int SecondsToFreeSpin() {
    const auto last = Helper::ParseDate(Store::GetTimeLoginSpinFreeWheel());
    if (Store::GetFreeSpin() || !last) return 0;
    return int(std::ceil(std::clamp(FreeSpinWaitSeconds - (Clock::Now() - *last), 0.0, FreeSpinWaitSeconds)));
}

}  // namespace

void RewardLuckyWheel::Init(const DataRewardLuckyWheel& data) {
    const auto item = ItemOf(data);
    if (!item && data.Type != TypeGift::GOLD) return;
    const bool paysCoins = !item || Prizes::IsOwned(*item);
    // An owned hat is replaced by the wheel coin, while an owned skin or pet keeps its own icon
    // beside the coin amount. Without an item this is true, so IconOf below is not reached with an
    // empty one.
    const bool showsWheelCoin = paysCoins && (!item || data.Type == TypeGift::HAT);
    iconReward->sprite = showsWheelCoin ? Store::Instance()->DataTexture->IconCoinLuckyWheel : Prizes::IconOf(*item);
    txtNumberCoin->text = std::to_string(item ? data.NumberCoinReplace : data.Amount);
    txtNumberCoin->SetActive(paysCoins);
}

void ItemFreeReward::Init(const RewardEndGame& data) {
    txtNumberSpin->text = std::to_string(data.NumberWin);
    // Init runs on each showing and after each spin, so the ownership test is what keeps a
    // milestone from being paid again. Comparing with >= also catches a count that is already past
    // the mark.
    if (!Prizes::IsOwned(data) && Store::GetNumberWatchVideoSpin() >= data.NumberWin) {
        Log::Info("Year nhan thuowng");
        Present(data);
    }
    // Ownership is asked again because Present may just have changed it.
    imgBg->sprite = listSprBg[!Prizes::IsOwned(data)];
    icon->sprite = Prizes::IconOf(data);
    icon->SetActive(!Prizes::IsOwned(data));
    // A milestone at 5 spins sits at 755 * 5 / 10 = 377.5 along the bar.
    RectTransform::Of(this).SetAnchoredPosition(
        {LuckyWheel::WidthBar * float(data.NumberWin) / LuckyWheel::SpinsOnTheBar, MilestoneHeight});
}

void LuckyWheel::Start() {
    btnFreeSpin->onClick.Add(this, &LuckyWheel::OnClickBtnFreeSpin);
    btnVideoSpin->onClick.Add(this, &LuckyWheel::OnClickBtnVideoSpin);
}

void LuckyWheel::Show(bool isShown) {
    UICanvas::Show(isShown);
    if (isShown) Init();
}

void LuckyWheel::OnBackPressed() {
    UICanvas::OnBackPressed();
    PlayButtonSound();
}

// Refreshed on each update so that the clock counts down and the free button opens by itself.
void LuckyWheel::Update() { ShowSpinButtons(); }

void LuckyWheel::Init() {
    SetupFreeRewards();
    // The table needs at least as many rows as there are slots on screen, or at() throws.
    for (std::size_t i = 0; i < listItemRewards.size(); ++i)
        listItemRewards[i]->Init(WheelTable().ListDataRewrds.at(i));
    // The daily number is set, not added, so unused video spins do not carry over.
    if (Helper::CheckNewDay(Store::GetTimeLoginSpinVideo())) {
        Store::SetNumberWatchDailyVideo(WheelTable().NumberSpinDaily);
        Store::SetTimeLoginSpinVideo(Helper::FormatDate(Clock::Now()));
    }
    ShowSpinButtons();
}

void LuckyWheel::SetupFreeRewards() {
    for (std::size_t i = 0; i < listItemFreeSpin.size(); ++i)
        listItemFreeSpin[i]->Init(WheelTable().ListDataReceiveFrees.at(i));
    const int spins = Store::GetNumberWatchVideoSpin();
    txtNumberWatchVideo->text = std::to_string(spins);
    // 4 spins fill 0.4 of the bar and put the pointer at 302. From 10 spins on the bar stays full
    // while the label goes on counting.
    imgBarProcessWatchVideo->fillAmount = Clamp01(float(spins) / SpinsOnTheBar);
    rectPointNumberWatchVideoSpin->SetAnchoredPosition({imgBarProcessWatchVideo->fillAmount * WidthBar, PointerHeight});
}

void LuckyWheel::ShowSpinButtons() {
    const int wait = SecondsToFreeSpin();
    objClockFreeSpin->SetActive(wait > 0);
    txtClockFreeSpin->text = Helper::FormatTime(wait / 60, wait % 60, true);
    btnFreeSpin->interactable = wait == 0 && !isTurning;

    txtNumberDaily->text = std::to_string(Store::GetNumberWatchDailyVideo());
    btnVideoSpin->interactable = Store::GetNumberWatchDailyVideo() > 0 && !isTurning;
}

void LuckyWheel::OnClickBtnFreeSpin() {
    PlayButtonSound();
    Store::SetFreeSpin(0);
    // The wait counts from the click, not from the moment the wheel stops.
    Store::SetTimeLoginSpinFreeWheel(Helper::FormatDate(Clock::Now()));
    StartRotateWheel(true);
}

void LuckyWheel::OnClickBtnVideoSpin() {
    PlayButtonSound();
    VarnelAdManager::WaitForAdsReward({this, &LuckyWheel::OnRewardVideo}, Helper::video_reward_lucky_wheel);
}

void LuckyWheel::OnRewardVideo() {
    // The video ends some time after the click, so the popup and the wheel are checked again
    // before a spin starts.
    if (IsShow() && !isTurning) StartRotateWheel(false);
}

void LuckyWheel::StartRotateWheel(bool isFree) {
    SoundManager::Instance()->PlaySoundSpin();
    isTurning = true;
    slotWheel = WheelTable().GetIdLuckyWheel();
    // Slot 3 gives -(8 - 3) * 45 - 5 * 360 = -2025 degrees: five full turns and 225 degrees more
    // in the same direction.
    const float angle = -float(NUMBER_PIECE_OF_WHEEL - slotWheel) * SlotDegrees - NUMBER_ROTATE_AROUND * 360;
    Tweens::Spin(wheel, {0, 0, angle}, TIME_ROTATE)
        .SetEase(Ease::InOutCubic)
        .OnComplete(this, &LuckyWheel::OnCompleteRotate);

    // Raising the count to at least 1 before subtracting keeps it from falling below 0.
    if (!isFree) Store::SetNumberWatchDailyVideo(std::max(Store::GetNumberWatchDailyVideo(), 1) - 1);
    // The cap before adding prevents signed overflow at the largest int.
    Store::SetNumberWatchVideoSpin(std::min(Store::GetNumberWatchVideoSpin(), INT32_MAX - 1) + 1);
    ShowSpinButtons();
}

void LuckyWheel::OnCompleteRotate() {
    // Has to be cleared before Init, whose ShowSpinButtons would otherwise leave both buttons
    // disabled.
    isTurning = false;
    const DataRewardLuckyWheel& slot = WheelTable().ListDataRewrds.at(slotWheel);
    const auto item = ItemOf(slot);
    // A new item is handed over; an owned one pays its replacement coins, and a gold slot pays its
    // amount.
    if (item && !Prizes::IsOwned(*item)) {
        Present(*item);
    } else if (item || slot.Type == TypeGift::GOLD) {
        Manager().Profile.AddGold(item ? slot.NumberCoinReplace : slot.Amount);
        SoundManager::Instance()->PlaySoundReward();
    }
    // Redrawing after the payment lets the slot of an item just won change to coins, and pays a
    // milestone that this spin has reached.
    Init();
}
