#include "meta/lobby/UiComeback.h"

#include "characters/Surroundings.h"
#include "characters/gym/UiInfoHuman.h"
#include "core/base/Calculation.h"
#include "core/base/Helper.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "services/ads/VarnelAdManager.h"

using namespace Engine;

namespace {

constexpr int MinutesPerHour = 60;  ///< An hour away pays as one repetition does.
constexpr int ShortestAbsence = 60;
constexpr int SmallestSum = 1000;
constexpr int VideoFactor = 5;

}  // namespace

void UiComeback::Start() {
    btnClaim->onClick.Add(this, [this] { Pay(1); });
    btnClaimAds->onClick.Add(this, [this] {
        VarnelAdManager::ShowAdsReward({this, [this] { Pay(VideoFactor); }}, "ads_coin_comeback");
    });
}

void UiComeback::Show(bool isShown) {
    // Every human asks for it as he starts; only the first is heard.
    if (isShown && std::exchange(isInit, true)) return;
    if (isShown && !CountEarnings()) return SetClaimDone();
    UICanvas::Show(isShown);
}

bool UiComeback::CountEarnings() {
    const std::optional<DateTime> left = Helper::ParseDate(PlayerDataManager::GetDataComeback());
    if (!left) {
        PlayerDataManager::SetCoinOffBonus("0");
        return false;
    }
    const auto minutes = std::max<std::int64_t>(0, std::int64_t((Clock::Now() - *left) / 60));
    const std::int64_t earned = minutes * CharacterState::Current()->_coinUp / MinutesPerHour;
    coin = std::clamp<std::int64_t>(Helper::ParseNumber<std::int64_t>(PlayerDataManager::GetCoinOffBonus()).value_or(0),
                                    0, Profile::GoldMax) +
           earned;
    // The sum stays put by until it is claimed, so that closing the app on the popup loses nothing.
    PlayerDataManager::SetCoinOffBonus(std::to_string(coin));
    PlayerDataManager::SetDataComeback();
    txtCoin->text = Calculation::FormatValue(coin);
    return minutes > ShortestAbsence && earned > SmallestSum;
}

void UiComeback::Pay(int times) {
    Manager().Profile.AddGold(std::exchange(coin, 0) * times);
    PlayerDataManager::SetCoinOffBonus("0");
    SetClaimDone();
}

void UiComeback::SetClaimDone() {
    Show(false);
    Screens().ShowJoystick(true);
    Screens().UiInfoHuman->Show(true);
}
