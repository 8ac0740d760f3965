/*
 * Shows the end-of-game prize, either as an offer to be won by video or as a plain claim. Init
 * fills the popup but keeps its contents hidden until ActiveReward reveals them. A finished video
 * grants the prize and moves on to the next; the other buttons grant nothing here.
 */
#include "meta/reward/PopupRewardEndGame.h"

#include "characters/Surroundings.h"
#include "core/base/Helper.h"
#include "meta/reward/Prizes.h"
#include "services/ads/VarnelAdManager.h"
#include "services/analytics/TorvikRemoteConfig.h"

namespace {

constexpr int VideoGems = 5;

}  // namespace

void PopupRewardEndGame::Start() {
    btnClose->onClick.Add(this, &PopupRewardEndGame::OnClickBtnClose);
    btnClaim->onClick.Add(this, &PopupRewardEndGame::OnClickBtnClose);
    btnVideo->onClick.Add(this, &PopupRewardEndGame::OnClickBtnVideo);
}

void PopupRewardEndGame::Init(const RewardEndGame& reward, TypeDialogReward type) {
    const bool isOffer = type == TypeDialogReward::END_GAME;
    _reward = reward;
    objParentRewards->SetActive(false);
    imgIcon->sprite = Prizes::IconOf(reward);
    txtCoinReplace->text = Prizes::CoinText(reward);
    // The coin text appears only for an offer whose prize the player already owns.
    txtCoinReplace->SetActive(isOffer && Prizes::IsOwned(reward));
    btnClaim->SetActive(!isOffer);
    SwitchAll(isOffer, {btnVideo, btnClose});
}

void PopupRewardEndGame::ActiveReward() {
    objParentRewards->SetActive(true);
    SoundManager::Instance()->PlaySoundReward();
}

void PopupRewardEndGame::OnClickBtnVideo() {
    VarnelAdManager::ShowAdsReward({this, &PopupRewardEndGame::OnRewardedVideo}, Helper::video_reward_end_game);
    PlayButtonSound();
}

void PopupRewardEndGame::OnRewardedVideo() {
    // A late reward is ignored once the popup is closed, as closing may already have moved the
    // track on.
    if (!IsShow()) return;
    // Granted before SetupNextReward moves the track past this prize.
    Prizes::Grant(_reward);
    Manager().Profile.AddGem(VideoGems);
    SetupNextReward();
    OnBackPressed();
}

void PopupRewardEndGame::OnClickBtnClose() {
    // By default, declining loses the prize. With the setting off, progress and track stay put.
    if (TorvikRemoteConfig::GetBoolConfig("next_reward_end_game_user_lose_it", true)) SetupNextReward();
    OnBackPressed();
    PlayButtonSound();
}

// Progress and track change together, so the next prize is earned from zero.
void PopupRewardEndGame::SetupNextReward() {
    PlayerDataManager::SetProcessReceiveRewardEndGame(0);
    Prizes::AdvanceTrack();
}
