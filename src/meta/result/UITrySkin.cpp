/*
 * Offers a stronger body before a match and remembers the answers in Prefs. isShouldShow decides
 * whether to ask, OnEnable picks the skin, and both answers go on to the start screen through
 * JoinGame. A refusal is counted, while a finished video clears the count and lends the skin.
 */
#include "meta/result/UITrySkin.h"

#include "characters/Surroundings.h"
#include "modes/match/UiStart.h"
#include "modes/slap/PowerATK.h"

using namespace Engine;

namespace {

constexpr auto NO_THANKS_COUNT_KEY = "TrySkin_NoThanksCount";
constexpr auto LAST_SKIN_INDEX_KEY = "TrySkin_LastSkinIndex";
constexpr auto SKIPPED_LAST_TIME_KEY = "TrySkin_SkippedLastTime";
constexpr int MAX_NO_THANKS = 3;
constexpr int LastLevelOffered = 12;

}  // namespace

// Changes state as well as answering. Once the count is 3 and the flag is 1, a call clears the
// flag and returns false; the next returns true, and another refusal sets the flag again.
bool UITrySkin::isShouldShow() {
    Hints().CheckTutNotShowBuff();
    if (Hints().IsTutNotShowBuff) return false;
    if (PlayerDataManager::GetDataInfo().value_or(DataInfo())._level > LastLevelOffered) return false;
    if (Prefs::GetInt(NO_THANKS_COUNT_KEY) < MAX_NO_THANKS || Prefs::GetInt(SKIPPED_LAST_TIME_KEY) != 1) return true;
    Prefs::SetInt(SKIPPED_LAST_TIME_KEY, 0);
    return false;
}

void UITrySkin::Start() {
    btnConfirm->onClick.Add(this, &UITrySkin::TrySkin);
    btnNoThanks->onClick.Add(this, &UITrySkin::NoThanks);
}

void UITrySkin::OnEnable() {
    const int count = int(skinIcons.size());
    if (count == 0) return;
    // The remainder keeps an old index valid if the list has become shorter. With 4 icons, a
    // stored 3 shows the last one and stores 0, so the offer moves on whether or not it is
    // accepted.
    indexSkin = std::max(Prefs::GetInt(LAST_SKIN_INDEX_KEY), 0) % count;
    iconImage->sprite = skinIcons[indexSkin];
    Prefs::SetInt(LAST_SKIN_INDEX_KEY, (indexSkin + 1) % count);
}

void UITrySkin::JoinGame() {
    Show(false);
    Screens().UiStart->Show(true);
}

void UITrySkin::NoThanks() {
    JoinGame();
    PlayButtonSound();
    const int refusals = Prefs::GetInt(NO_THANKS_COUNT_KEY);
    if (refusals < MAX_NO_THANKS) Prefs::SetInt(NO_THANKS_COUNT_KEY, refusals + 1);
    // The second refusal has already earned the first skip.
    if (refusals != MAX_NO_THANKS - 1) Prefs::SetInt(SKIPPED_LAST_TIME_KEY, 1);
}

void UITrySkin::TrySkin() {
    PlayButtonSound();
    // Nothing is lent or closed here: without the reward the offer stays open.
    VarnelAdManager::ShowAdsReward({this, &UITrySkin::Lend}, "video_try_skin");
}

void UITrySkin::Lend() {
    Prefs::SetInt(NO_THANKS_COUNT_KEY, 0);
    Prefs::SetInt(SKIPPED_LAST_TIME_KEY, 0);
    JoinGame();
    CharacterState& player = *CharacterState::Current();
    // LentStage throws if indexCharTrySkin has no entry for the icon shown, so that list must be
    // at least as long as skinIcons.
    player.CreateModelTrySkin(LentStage());
    Manager().PowerATK->SetX2ATK();
    player.SetX2HP();
    isTrySkin = true;
}
