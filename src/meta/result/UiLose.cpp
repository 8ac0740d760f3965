/*
 * Handles a lost balloon match. OnEnable draws the buff on offer, and the player either goes back
 * to the hub or watches a video. After the video, OnRevived resumes the pumping in the same scene
 * or loads the race again, depending on the mode, and adds gems in both cases.
 */
#include "meta/result/UiLose.h"

#include "characters/BrawnexManager.h"
#include "characters/CharacterState.h"
#include "characters/Surroundings.h"
#include "core/base/Helper.h"
#include "meta/lobby/UiMainLobby.h"
#include "openmap/balloon/PumpBalloon.h"
#include "openmap/balloon/UiRacing.h"
#include "openmap/balloon/UiShowBuff.h"
#include "services/ads/VarnelAdManager.h"
#include "services/analytics/Analytics.h"

using namespace Engine;

void UiLose::Start() {
    btnNoTks->onClick.Add(this, &UiLose::OnClickBtnRetry);
    btnRevive->onClick.Add(this, &UiLose::OnClickBtnRevive);
}

void UiLose::OnEnable() {
    constexpr int PumpBuffs = 3;
    Screens().UiMainLobby->btnGym->SetActive(false);

    int id = Random::Range(0, PumpBuffs);
    // A balloon that is already doubled can't use buff 0, so the second draw starts from 1.
    if (id == 0 && CharacterState::Current()->pumpBalloon->isDoubleBalloon) id = Random::Range(1, PumpBuffs);
    // Kept in two places: ResumePumping reads the member, while the manager's copy is there for a
    // race, where RaceAgain gives no buff itself.
    typeShowBuff = TypeShowBuff(Manager().typeBuffReiveRacing = id);
    iconRevive->sprite = Screens().UiShowBuff->GetIcon(id);
    iconRevive->SetNativeSize();
}

void UiLose::OnClickBtnRetry() {
    Show(false);
    if (Manager().IsCapping) {
        VarnelAdManager::ShowInterstitial(Helper::inter_end_game_lose);
        Analytics::LogEventByName("inter_lose_pump");
    }
    Screens().OpenBxhEndGame(false);
    Screens().UiMainLobby->btnPush->SetActive(false);
    Manager().ApplyChangeMap();
    PlayButtonSound();
}

void UiLose::OnClickBtnRevive() {
    VarnelAdManager::ShowAdsReward({this, &UiLose::OnRevived}, Helper::video_reward_revive);
    PlayButtonSound();
}

void UiLose::OnRevived() {
    constexpr float ResumeDelay = 0.2f;
    // The reward arrives some time after the click. If the screen has been closed by then, there
    // is no revive and there are no gems.
    if (!IsShow()) return;
    if (BrawnexManager::Current()->isPump)
        After(ResumeDelay, [this] { ResumePumping(); });
    else
        RaceAgain();
    Manager().Profile.AddGem(BalloonRules::BuffGems);
}

void UiLose::ResumePumping() {
    Show(false);
    Screens().OpenUiBattleTime(BalloonRules::PumpSeconds, true);
    Screens().UiMainLobby->Show(true);

    BrawnexManager& scene = *BrawnexManager::Current();
    // The round is revived before the buff is given, so the buff lands on the resumed round.
    scene.Revive();
    scene.isBalloonNotExplosion = true;
    Screens().UiShowBuff->GivePumpBuff(typeShowBuff);
}

void UiLose::RaceAgain() {
    GameManager& game = Manager();
    // Set before the level loads, so that the load already finds the match marked as a revive.
    game.isRevive = game.isReviveRacing = true;
    game.isRunning = false;
    Screens().OpenBxhEndGame(false);
    game.LoadLevelRacing();
    Screens().UiRacing->SetActive(false);
    Screens().UiMainLobby->btnPush->SetActive(true);
    Show(false);
}

void UiLose::ReiveRacingBuff(TypeShowBuff typeBuff) {
    // Any type beyond Shield_Balloon is given as Shield_Balloon.
    Screens().UiShowBuff->GivePumpBuff(std::min(typeBuff, TypeShowBuff::Shield_Balloon));
}
