/*
 * Gives coins, experience, gems, auto tapping and a timed gift, mostly in return for a reward
 * video. A click names the placement and a grant; the grant runs when the reward arrives, pays
 * out, refreshes what depends on it and sends icons flying from the button. The first auto click
 * is free and belongs to the tutorial.
 */
#include "characters/Surroundings.h"
#include "characters/gym/UiItemUpgrade.h"
#include "core/base/Calculation.h"
#include "core/base/Helper.h"
#include "engine/base/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "meta/hud/UiClaim.h"
#include "meta/lobby/UiBubbleReward.h"
#include "meta/lobby/UiMainLobby.h"
#include "services/ads/AdManager.h"
#include "services/ads/VarnelAdManager.h"
#include "services/analytics/Analytics.h"

using namespace Engine;

namespace {

constexpr int GemOffer = 1000;
constexpr int RewardIcons = 10;
constexpr int SmallestGift = 200;
constexpr int LargestGift = 999;
constexpr double GiftWaitSeconds = 600;

// Ten times the coin gain, but at least 1000: a _coinUp of 60 gives 1000 and one of 250 gives
// 2500.
int CoinOffer(const CharacterState& player) { return std::max(1000, player._coinUp * 10); }
// Five times the experience gain, but at least 250: an _expUp of 40 gives 250 and one of 80 gives
// 400.
int ExpOffer(const CharacterState& player) { return std::max(250, player._expUp * 5); }

/// `grant` runs only if the player who asked is still in the scene.
void OfferVideo(const char* placement, void (*grant)(CharacterState& player)) {
    // `grant` is a plain function pointer, so the lambdas passed in capture nothing and work out
    // amounts from the player at the time of the reward.
    auto player = CharacterState::Current();
    VarnelAdManager::ShowAdsReward({player, [player, grant] { grant(*player); }}, placement);
    PlayButtonSound();
}

void Celebrate(ObjectRef button, UiClaim::Kind kind) {
    Screens().UiClaim->OnClaim(RewardIcons, button->Position(), kind, false);
    PlaySound(GameSound::Sell);
}

// The unused parameter lets it be passed to OfferVideo; the free first use calls it directly.
void GrantAutoClick(CharacterState& /*player*/) {
    Screens().uiBubbleRewards.at(UiBubbleReward::AutoTapIndex)->SetReward();
    Screens().UiMainLobby->btnAutoClick->SetActive(false);
    PlaySound(GameSound::PickBuff);
}

}  // namespace

// Uses the same functions as the grants, so label and payment agree as long as the gains have not
// changed since this was called.
void UiMainLobby::ResetRewardBtnAds() {
    const CharacterState& player = *CharacterState::Current();
    txtRewardCoin->text = "x" + Calculation::FormatNumber(CoinOffer(player));
    txtRewardExp->text = "x" + Calculation::FormatNumber(ExpOffer(player));
}

void UiMainLobby::OnClickAddCoin() {
    OfferVideo("ads_button_coin", [](CharacterState& player) {
        Manager().Profile.AddGold(CoinOffer(player));
        Screens().UiItemUpgrade->ResetButtonUpgrade();
        Celebrate(Screens().UiAddCoin, UiClaim::Coin);
    });
}

void UiMainLobby::OnClickAddExp() {
    OfferVideo("ads_button_exp", [](CharacterState& player) {
        // The cast comes before the addition, so the sum is made in 64 bits and does not overflow
        // an int.
        player.SetEXP(std::int64_t(player._exp) + ExpOffer(player));
        Celebrate(Screens().UiAddExp, UiClaim::Exp);
    });
}

void UiMainLobby::OnClickGem() {
    OfferVideo("ads_button_gem", [](CharacterState&) {
        Manager().Profile.AddGem(GemOffer);
        Screens().UiItemUpgrade->ResetButtonBuy();
        Celebrate(Screens().UiAddGem, UiClaim::Gem);
    });
}

void UiMainLobby::OnClickAutoClick() {
    if (objOpenMap->IsActiveSelf()) return OnClickAutoLift();
    // Once the free use has been stored, each further one in the hub costs a video.
    if (IsStepDone(TutorialStep::FirstAutoClick)) return OfferVideo("ads_button_auto_click", GrantAutoClick);
    CharacterState& player = *CharacterState::Current();
    PlayButtonSound();
    GrantAutoClick(player);
    StoreStep(TutorialStep::FirstAutoClick);
    Hints().TutDone(TutorialController::LessonAutoClick);
    Hints().OnTutBack();
    player.brawnex->IsTutDone = true;
    objAdsAutoClick->SetActive(true);
}

void UiMainLobby::OnClickBtnGift() {
    VarnelAdManager::WaitForAdsReward({this, &UiMainLobby::OnRewardGift}, Helper::video_reward_gift_box);
}

void UiMainLobby::OnRewardGift() {
    // The wait for the next gift starts again from the moment this one is claimed.
    PlayerDataManager::SetTimeLoginOpenGift(Helper::FormatDate(Clock::Now()));
    Manager().Profile.AddGold(Random::Range(SmallestGift, LargestGift + 1));
    Screens().UiClaim->OnClaim(RewardIcons, btnGift->Position(), UiClaim::Coin, false);
    btnGift->SetActive(false);
    SoundManager::Instance()->PlaySoundReward();
}

// This is more than a query: once 600 seconds have passed it stores the present time, so a second
// call soon after returns false. At 599 seconds it returns false and stores nothing. A stored text
// that does not parse counts as no gift opened yet, and is left as it is.
bool UiMainLobby::IsShowGift() {
    const std::optional<DateTime> opened = Helper::ParseDate(PlayerDataManager::GetTimeLoginOpenGift());
    if (!opened) return true;
    if (Clock::Now() - *opened < GiftWaitSeconds) return false;
    PlayerDataManager::SetTimeLoginOpenGift(Helper::FormatDate(Clock::Now()));
    return true;
}
