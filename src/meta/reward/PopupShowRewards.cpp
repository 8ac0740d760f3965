/*
 * Takes one step along the reward track at each showing of the popup and animates the result.
 * Index and progress live in PlayerDataManager, and the new progress is stored before the tweens
 * begin, so these are for display alone. A full bar opens the reward popup once the fill time has
 * passed; any other step may set the showRate preference instead.
 */
#include "meta/reward/PopupShowRewards.h"

#include "characters/Surroundings.h"
#include "engine/base/Log.h"
#include "engine/storage/Prefs.h"
#include "meta/reward/Prizes.h"
#include "services/analytics/TorvikRemoteConfig.h"

using namespace Engine;

namespace {

constexpr float FillSeconds = 1;
constexpr int DefaultRateLevel = 1000;

}  // namespace

void PopupShowRewards::Show(bool isShown) {
    UICanvas::Show(isShown);
    if (isShown) SetupRewardEndGame();
}

void PopupShowRewards::SetupRewardEndGame() {
    using Store = PlayerDataManager;
    const auto& track = Store::Instance()->DataRewardEndGame->Datas;
    // The cast turns a negative index into a huge one, so that goes back to 0 as well. An empty
    // track makes at() throw.
    if (std::size_t(Store::GetCurrentIndexRewardEndGame()) >= track.size()) Store::SetCurrentIndexRewardEndGame(0);
    const RewardEndGame reward = track.at(Store::GetCurrentIndexRewardEndGame());
    iconRewardBg->sprite = iconReward->sprite = Prizes::IconOf(reward);
    txtCoinReward->text = Prizes::CoinText(reward);
    txtCoinReward->SetActive(Prizes::IsOwned(reward));

    // With NumberWin 3, stored values 0, 1 and 2 give steps 1, 2 and 3; the third is full and
    // stores 0. NumberWin must be at least 1 for the clamp's range to hold.
    const int number = std::clamp(Store::GetProcessReceiveRewardEndGame(), 0, reward.NumberWin - 1) + 1;
    const bool isFull = number == reward.NumberWin;
    Store::SetProcessReceiveRewardEndGame(isFull ? 0 : number);
    if (isFull)
        After(FillSeconds, [reward] { Screens().OpenPopupReward(reward, TypeDialogReward::END_GAME); });
    else if (Manager().dataLevel.DisplayLevel >=
             TorvikRemoteConfig::GetIntConfig("config_show_rate_game", DefaultRateLevel))
        Prefs::SetInt("showRate", 1);

    const float share = float(number) / float(reward.NumberWin);
    for (Ref<Image> bar : {imgProcessReward, iconReward}) {
        bar->fillAmount = 0;
        Tweens::Fill(bar, share, FillSeconds);
    }
    SetPercentReward(int(share * 100));
}

void PopupShowRewards::SetPercentReward(int percentReward) {
    // Built once, then restarted from the last percentage shown, while the bars refill from zero.
    if (!tweenCoin)
        tweenCoin = Tweens::Int(this, 0, 0, FillSeconds, [this](int percent) {
            tmpPercent = percent;
            txtProcessReward->text = fmt::format("{}%", percent);
        });
    tweenCoin.Restart(tmpPercent, percentReward);
}
