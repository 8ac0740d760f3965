/*
 * Leads the player into an interstitial, either with a coin gift and a filling bar or with a plain
 * countdown. ShowInter checks the conditions, takes the joystick away and starts IEShowInter,
 * which pays, fills the bar and asks for the ad. OnInterstitialDisplayedEvent cleans up, and
 * holdsJoystick remembers between these steps whether a joystick is owed back.
 */
#include "services/ads/InterIngame.h"

#include "characters/BrawnexManager.h"
#include "characters/CharacterState.h"
#include "core/base/Calculation.h"
#include "core/flow/GameManager.h"
#include "core/save/PlayerDataManager.h"
#include "core/ui/UiController.h"
#include "engine/base/Log.h"
#include "engine/base/Run.h"
#include "engine/ui/Joystick.h"
#include "meta/quest/UiQuest.h"
#include "meta/shop/ShopCharacter.h"
#include "services/ads/AdManager.h"
#include "services/analytics/Analytics.h"
#include "services/ports/Ads.h"

#include <cmath>

using namespace Engine;

namespace {

constexpr float BarSeconds = 2.5f;
constexpr float ClosingSeconds = 0.5f;
constexpr int RepetitionsGifted = 5;

}  // namespace

void InterIngame::Start() {
    Service<IAdMediation>().Events(AdKind::Interstitial).displayed.Add(this, [this](const AdInfo&) {
        OnInterstitialDisplayedEvent();
    });
}

void InterIngame::ShowInter(const std::string& placement) {
    const GameManager& game = *GameManager::Instance();
    const Ref<CharacterState> player = CharacterState::Current();
    const bool isInHub = game.CurrentMode() == TypeMode::Lobby || game.CurrentMode() == TypeMode::Island;
    if (PlayerDataManager::IsNoAds() || !isInHub || game.IsLevelLoading || !player) return;
    if (!AdManager::Instance()->IsInterstitialLoaded(AdEnums::ShowType::INTERSTITIAL)) return Log::Info("No inter");

    Log::Info("Show inter");
    // This must be read before the joystick is hidden. The |= keeps an earlier true if the offer
    // starts again while the joystick is already gone.
    holdsJoystick |= game.uiController->stick->IsActive();
    game.uiController->ShowJoystick(false);
    panel->SetActive(true);
    // The product is 64-bit and the gold is paid in full; only the label is capped, at 2147483647.
    // With _coinUp at 1000 the gift is 5000.
    const std::int64_t coins = std::int64_t(player->_coinUp) * RepetitionsGifted;
    text->text = "+" + Calculation::FormatNumber(int(std::min<std::int64_t>(coins, INT32_MAX)));
    StartRoutine(IEShowInter(placement, coins));
}

Routine InterIngame::IEShowInter(std::string placement, std::int64_t coins) {
    progress->fillAmount = 0;
    reward->SetActive(true);
    // The gift is paid before the first wait, so CancelShowInter stops the bar and the ad but does
    // not take the coins back.
    GameManager::Instance()->Profile.AddGold(coins);
    Analytics::LogEventByName(placement);
    for (float elapsed = 0; elapsed < BarSeconds;) {
        co_await NextFrame();
        elapsed += Time::Delta();
        progress->fillAmount = elapsed / BarSeconds;
    }
    VarnelAdManager::ShowInterstitial(placement);
    co_await WaitRealtime(ClosingSeconds);
    // This closes the panel even if no displayed event came. If one did, the second call finds
    // holdsJoystick already cleared and only restarts the countdown again.
    OnInterstitialDisplayedEvent();
}

void InterIngame::CancelShowInter() {
    StopAllRoutines();
    panel->SetActive(false);
    ReturnJoystick();
}

void InterIngame::OnInterstitialDisplayedEvent() {
    panel->SetActive(false);
    GameManager::Instance()->ResetCappingTime();
    ReturnJoystick();
}

// Only one that the offer took: after an interstitial in a fight or at a machine there must be none.
void InterIngame::ReturnJoystick() {
    UiController& ui = *GameManager::Instance()->uiController;
    const bool isWanted = BrawnexManager::Current() && !ui.ShopCharacter->IsShow() && !ui.UiQuest->IsShow();
    // The exchange stands first so that the debt is cleared even when the joystick is not wanted
    // now.
    if (std::exchange(holdsJoystick, false) && isWanted) ui.ShowJoystick(true);
}

void UiShowAds::OnEnable() {
    timer = timeShowAds;
    imgLoad->fillAmount = 0;
}

void UiShowAds::Update() {
    const bool isOver = Time::CountDownTo0(timer);
    // With 3 seconds set and 1.2 left, the fill is 1.8 / 3 = 0.6 and the text rounds to 1.
    // timeShowAds must be above zero, since it divides here.
    imgLoad->fillAmount = (timeShowAds - timer) / timeShowAds;
    txtShowAds->text = fmt::format("ADS IN {} SEC", std::lround(timer));
    if (!isOver) return;
    SetActive(false);
    VarnelAdManager::ShowInterstitial("InGame");
}
