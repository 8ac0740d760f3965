/*
 * Runs the popup where keys open chests. Each chest spends a key and reveals coins or the prize,
 * judging by the popup's video count and IsOpenPrize, then has the popup redraw its keys and
 * buttons. When the keys run out a video brings three more, at most twice in one opening.
 */
#include "meta/reward/PopupChestKey.h"

#include "characters/Surroundings.h"
#include "core/base/Helper.h"
#include "core/ui/SystemPopups.h"
#include "meta/lobby/UiMainLobby.h"
#include "meta/reward/Prizes.h"
#include "services/ads/VarnelAdManager.h"

using namespace Engine;

namespace {

constexpr int KeysForAVideo = 3;
constexpr int MostVideos = 2;

}  // namespace

void ItemChest::Init(Ref<PopupChestKey> popup) {
    popupChestKey = popup;
    btnChest->SetActive(true);
    SwitchAll(false, {objRewardCoin, txtAmountCoin, imgIconReward});
}

void ItemChest::OnClickBtnChest() {
    if (Manager().Profile.GetKey() <= 0) return PopupDialogCanvas::Instance()->Show(PopupDialogCanvas::NoAd);
    SoundManager::Instance()->PlaySoundReward();
    btnChest->SetActive(false);
    // Starting with 3 keys, the first three chests give coins. After a video the next chest gives
    // the prize and sets IsOpenPrize, so the rest give coins again.
    if (popupChestKey->NumberWatchVideo <= 0 || popupChestKey->IsOpenPrize)
        RevealCoins();
    else
        RevealPrize();
    Manager().Profile.AddKey(-1);
    // Has to follow the spending, because the layout is drawn from the key count.
    popupChestKey->SetLayoutKey();
}

void ItemChest::RevealCoins() {
    const int gold = Helper::GetRandomGoldReward();
    txtAmountCoin->text = "+" + std::to_string(gold);
    SwitchAll(true, {objRewardCoin, txtAmountCoin});
    Manager().Profile.AddGold(gold);
}

void ItemChest::RevealPrize() {
    const RewardEndGame& prize = popupChestKey->reward;
    popupChestKey->IsOpenPrize = true;
    imgIconReward->sprite = Prizes::IconOf(prize);
    imgIconReward->SetActive(true);
    txtAmountCoin->text = Prizes::CoinText(prize);
    // Ownership is read before Grant, which may change it.
    txtAmountCoin->SetActive(Prizes::IsOwned(prize));
    Prizes::Grant(prize);
    Prizes::AdvanceTrack();
}

void PopupChestKey::Start() {
    btnClose->onClick.Add(this, &PopupChestKey::OnClickBtnClose);
    btnVideo->onClick.Add(this, &PopupChestKey::OnClickBtnVideo);
    btnDone->onClick.Add(this, &PopupChestKey::OnClickBtnDone);
}

void PopupChestKey::Init(const RewardEndGame& prize) {
    SoundManager::Instance()->PlaySoundReward();
    // Keeps a copy of the prize, which RevealPrize needs only after a video.
    reward = prize;
    IsOpenPrize = false;
    NumberWatchVideo = 0;
    SwitchAll(false, {btnDone, btnVideo});
    SwitchAll(true, listObjKeys);
    imgIconReward->sprite = Prizes::IconOf(prize);
    for (Ref<ItemChest> chest : listChest) chest->Init(this);
}

void PopupChestKey::Show(bool isShown) {
    UICanvas::Show(isShown);
    // Hiding the popup by any route through Show brings the lobby back.
    if (!isShown) Screens().UiMainLobby->ActiveMainLobby();
}

// With 2 keys and three icons, the first two are lit. The video button waits until the keys are
// gone, while Done appears at the first chest opened after the second video, even with keys left.
void PopupChestKey::SetLayoutKey() {
    const int keys = Manager().Profile.GetKey();
    for (int i = 0; i < std::ssize(listObjKeys); ++i) listObjKeys[i]->SetActive(i < keys);
    const bool isOver = NumberWatchVideo >= MostVideos;
    btnVideo->SetActive(keys <= 0 && !isOver);
    btnDone->SetActive(isOver);
}

void PopupChestKey::OnClickBtnVideo() {
    VarnelAdManager::ShowAdsReward({this, &PopupChestKey::OnRewardedVideo}, Helper::video_reward_chest_key);
    PlayButtonSound();
}

void PopupChestKey::OnRewardedVideo() {
    // A reward that comes after the popup has closed adds no keys and doesn't count as a video.
    if (!IsShow()) return;
    Manager().Profile.AddKey(KeysForAVideo);
    SwitchAll(true, listObjKeys);
    ++NumberWatchVideo;
    btnVideo->SetActive(false);
}

void PopupChestKey::OnClickBtnClose() {
    // Closing gives up the keys that are left, whereas Done leaves them alone. The max keeps a
    // negative count from turning into a gift of keys.
    Manager().Profile.AddKey(-std::max(Manager().Profile.GetKey(), 0));
    OnClickBtnDone();
}

void PopupChestKey::OnClickBtnDone() {
    OnBackPressed();
    PlayButtonSound();
}
