/*
 * Works out the money for a race and pays it once. Init computes the prize and sets up the
 * buttons, the force bar supplies a multiplier, and both buttons end in Pay, which guards against
 * a second payment and starts the routine that leaves for the hub. Amounts of money are strings
 * handled by Calculation, as they may outgrow the number types.
 */
#include "meta/result/UiWin.h"

#include <fmt/format.h>

#include "characters/BrawnexManager.h"
#include "characters/Surroundings.h"
#include "core/base/Calculation.h"
#include "core/base/Helper.h"
#include "core/effects/Vibra.h"
#include "core/ui/SystemPopups.h"
#include "engine/ui/Label.h"
#include "meta/gacha/DataGacha.h"
#include "openmap/balloon/BalloonRules.h"
#include "openmap/balloon/CharacterRacing.h"
#include "services/ads/VarnelAdManager.h"
#include "services/analytics/Analytics.h"
#include "services/analytics/TorvikRemoteConfig.h"

using namespace Engine;

namespace {

constexpr float SweepSeconds = 0.9f;
constexpr int ZoneMilliseconds = 50;
constexpr float RevealSeconds = 0.5f;
constexpr float CollectDelay = 1.5f;
constexpr float LeaveSeconds = 0.5f;
constexpr int CollectGems = 1, VideoGems = 5;
constexpr float MetresPerShare = 10;
constexpr float SharesPerCoinLevel = 1.5f;

float IncomeOf(TypeEquipment worn) {
    return Manager().DataGacha->GetParamItem(worn, PlayerDataManager::GetIdItemGachaUse(worn), TypeOption::INCOME);
}

// Adds two products of the match's base money: one share for every 10 metres, and the income
// shares. A distance of 250 gives 25 shares, and coin level 4 gives 6 more, before pet and wing.
// Without a racer the distance is 0 and only the income pays.
std::string Prize() {
    const auto scene = BrawnexManager::Current();
    const float distance = scene && scene->characterRacing ? scene->characterRacing->distance : 0;
    const float income = IncomeOf(TypeEquipment::Pet) + SharesPerCoinLevel * float(PlayerDataManager::GetLvCoin()) +
                         IncomeOf(TypeEquipment::Wing);
    auto times = [](float factor) {
        return Calculation::MultiplyDecimal(Manager().moneyEndGame, fmt::format("{}", factor));
    };
    return Calculation::Addition(times(distance / MetresPerShare), times(income));
}

}  // namespace

void ForceBar::OnEnable() {
    // Starts from 0 each time, since the sweep swings between its starting point and the far end,
    // and the handle may have stopped anywhere.
    handle->SetAnchoredPosition({0, handle->AnchoredPosition().y});
    handleAnimation = Tweens::AnchoredMoveAxis(handle, 0, MaxPosition - MinPosition, SweepSeconds)
                          .SetEase(Ease::Linear)
                          .SetLoops(Tween::Forever, LoopMode::Yoyo);
}

int ForceBar::GetValue() const {
    const int zones = int(values.size());
    const float width = (MaxPosition - MinPosition) / float(zones);
    // With a length of 500 and five values, each zone is 100 wide: 250 falls in zone 2 and gives
    // 5. At 500 the floor is 5, so the clamp brings it back to the last zone. The list must not be
    // empty.
    return values[std::clamp(int(std::floor(handle->AnchoredPosition().x / width)), 0, zones - 1)];
}

void UiWin::Start() {
    btnCollectGold->onClick.Add(this, &UiWin::OnClickBtnNoThank);
    btnX3Coin->onClick.Add(this, &UiWin::OnClickBtnX3Coin);
    isTutWin = BalloonRules::IsGuided();
}

void UiWin::Init(int /*gold*/) {
    isPaid = false;
    // moneyy keeps the plain prize, which the label shows and the video multiplies. Money is
    // whatever CalculateMoney makes of it, and is what collecting pays.
    CalculateMoney(moneyy = Prize());
    txtCoin->text = "COLLECT " + Calculation::FormatValue(moneyy);

    // On the first level the multiplier is free and is the only button.
    isShowAd = Manager().dataLevel.DisplayLevel > 1;
    btnX3Coin->SetActive(true);
    btnX3Coin->Owner().Child(0)->SetActive(isShowAd);
    btnX3Coin->Owner().Child(1)->SetActive(!isShowAd);
    btnCollectGold->SetActive(isShowAd);
    btnCollectGold->interactable = false;
    // The multiplier may have been paid before this runs, and then the button has to stay off.
    After(CollectDelay, [this] { btnCollectGold->interactable = !isPaid; });

    objFx->SetActive(false);
    After(RevealSeconds, [this] { objFx->SetActive(true); });
    AskForRatingOnce();
}

void UiWin::AskForRatingOnce() {
    const int dueLevel = TorvikRemoteConfig::GetIntConfig("config_show_rate_game", 4);
    if (Prefs::GetInt("showRate", 0) != 0 || Manager().dataLevel.DisplayLevel < dueLevel) return;
    After(RevealSeconds, [] { PopupRateGame::Instance()->Show(); });
    // Marked as soon as the popup is scheduled, so a later win can't ask again.
    Prefs::SetInt("showRate", 1);
}

void UiWin::Update() {
    const int value = forceBar->GetValue();
    // Compares values, not zones, so two neighbouring zones of equal worth would pass without a
    // buzz.
    if (std::exchange(valueTmp, value) != value) Vibra::Vibrate(ZoneMilliseconds);
}

void UiWin::OnClickBtnNoThank() {
    PlaySound(GameSound::RewardClick);
    Pay(Money, CollectGems, true);
}

void UiWin::OnClickBtnX3Coin() {
    // Keeps a video from starting once the prize has been collected.
    if (isPaid) return;
    if (!isShowAd) return OnRewardVideo();
    VarnelAdManager::ShowAdsReward({this, &UiWin::OnRewardVideo}, Helper::video_reward_x3_gold_end_game);
}

void UiWin::OnRewardVideo() {
    if (!IsShow()) return;
    btnX3Coin->SetActive(false);
    // Only pauses the handle, so GetValue below still reads the zone where it stopped.
    forceBar->StopRunning();
    SoundManager::Instance()->PlaySoundReward();
    Pay(Calculation::Multiply(moneyy, std::to_string(forceBar->GetValue())), VideoGems, false);
}

void UiWin::Pay(const std::string& money, int gems, bool isShowInter) {
    // The first payment after Init wins. A video reward that arrives during the wait before
    // leaving is dropped here.
    if (std::exchange(isPaid, true)) return;
    btnCollectGold->interactable = false;
    Profile& wallet = Manager().Profile;
    wallet.AddMoney(Calculation::Addition(wallet.GetMoney(), money));
    wallet.AddGem(gems);
    StartRoutine(IEGoLobby(isShowInter));
}

Routine UiWin::IEGoLobby(bool isShowInter) {
    co_await Wait(LeaveSeconds);
    // The exchange reports the guided win only once, even if the screen is shown again.
    if (std::exchange(isTutWin, false)) MarkDone(LiftingStep::WonBattle);
    Show(false);
    // Only collecting leads to an interstitial; the multiplier path passes false.
    if (isShowInter) {
        VarnelAdManager::ShowInterstitial(Helper::inter_end_game_lose);
        Analytics::LogEventByName("inter_win_racing");
    }
    Screens().OpenBxhEndGame(false);
    Manager().ApplyChangeMap();
}
