/*
 * Keeps the game going from frame to frame: it loads settings and level data, ticks the state
 * machine and times the interstitial ads. Ads go through two periods, first a grace time without
 * them and then a wait that starts again after ShowInterstitialIfDue shows one. The timers run on
 * while a level loads, but the state machine stands still. The grace and first-play times are
 * stored when the application pauses, so they carry over to the next run.
 */
#include "core/flow/GameManager.h"

#include "characters/CharacterState.h"
#include "core/save/PlayerDataManager.h"
#include "core/ui/UiController.h"
#include "engine/base/Log.h"
#include "meta/quest/QuestController.h"
#include "meta/quest/UiQuest.h"
#include "modes/champion/UiMatchHighScore.h"
#include "modes/slap/DataLevelSetup.h"
#include "services/ads/InterIngame.h"
#include "services/ads/VarnelAdManager.h"
#include "services/analytics/Analytics.h"
#include "services/analytics/TorvikRemoteConfig.h"

using namespace Engine;

namespace {

constexpr int FirstPlaySeconds = 120;
/// Stored in place of the grace time served, once it is over.
constexpr float GraceOver = 999;

}  // namespace

void GameManager::OnAwake() {
    Log::SetEnabled(false);
    dataLevel = PlayerDataManager::GetDataLevel();
    dataLevel.levelConstraint = levelConstraint;
    Get<GameEventLogger>()->Init();
}

void GameManager::Start() {
    uiController->Init();
    ApplyChangeMap();
    dataLevelSetup->Init();
    // The stored setting is reversed: 0 means that vibration is on.
    isVibration = PlayerDataManager::GetVibrationSetting() == 0;
    PlayerDataManager::SetInitDate();
    uiController->UiQuest->Config();
    StartTimers();
}

void GameManager::StartTimers() {
    // Counted in seconds whatever the getter's name, since Time::Delta is added to it and it is
    // compared with FirstPlaySeconds.
    timeOnline = float(PlayerDataManager::GetMinutesFirstGame());
    isFirstTimeGame = timeOnline <= FirstPlaySeconds;
    timeNoAds = PlayerDataManager::GetTimeNoAds();
    // A stored GraceOver ends the grace at once, as long as the configured time is no more than
    // 999.
    IsNoAds = timeNoAds < TIME_NO_ADS();
    if (!IsNoAds) ResetCappingTime();
}

void GameManager::Update() {
    CheckShowInterAds();
    CountPlayTime();
    if (isCooldownBoxing) {
        isCooldownBoxing = !Time::CountDownPast0(timeCooldown);
    }
    if (!IsLevelLoading) GameStateController.Update();
    uiController->UiMatchHighScore->CoolDownKick();
    uiController->UiMatchHighScore->CoolDownPunching();
}

void GameManager::FixedUpdate() {
    if (!IsLevelLoading) GameStateController.FixedUpdate();
}

void GameManager::LateUpdate() {
    if (!IsLevelLoading) GameStateController.LateUpdate();
}

void GameManager::CountPlayTime() {
    if (Time::CountDownPast0(timeOnlineUpdate)) {
        timeOnlineUpdate = OnlineTickSeconds;
        QuestController::Instance()->QuestUpdate(QuestType::time_online, 1);
        uiController->UiQuest->ResetLayoutQuest();
    }

    if (!isFirstTimeGame) return;
    timeOnline += Time::Delta();
    // A second more, so that the whole seconds stored are beyond the period too.
    if (timeOnline > FirstPlaySeconds + 1) {
        // At 120.4 the whole seconds would be 120, which StartTimers still takes as the first
        // period. Waiting until the time is past 121 stores at least 121.
        PlayerDataManager::SetMinutesFirstGame(int(timeOnline));
        isFirstTimeGame = false;
    }
}

float GameManager::TIME_NO_ADS() {
    return float(TorvikRemoteConfig::GetIntConfig("config_capping_time_inter_ads_start", 120));
}

float GameManager::TIME_CAPPING() {
    return float(TorvikRemoteConfig::GetIntConfig("config_capping_time_inter_ads", 60));
}

void GameManager::CheckShowInterAds() {
    if (IsNoAds) {
        timeNoAds += Time::Delta();
        // Asked for again each frame, so a changed configuration counts even during the grace.
        if (timeNoAds < TIME_NO_ADS()) return;
        IsNoAds = false;
        PlayerDataManager::SetTimeNoAds(GraceOver);
        ResetCappingTime();
    } else if (!IsCapping) {
        // IsCapping means that the wait is over and an ad is due. It stays set until
        // ResetCappingTime, so ShowInter is called once per wait.
        IsCapping = Time::CountDownPast0(timeCapping);
        if (IsCapping) InterIngame->ShowInter("inter_ads_capping_time");
    }
}

void GameManager::ResetCappingTime() {
    IsCapping = false;
    timeCapping = TIME_CAPPING();
    Log::Info(fmt::format("time capping:{}", timeCapping));
}

void GameManager::ShowInterstitialIfDue(const std::string& placement) {
    if (IsNoAds || !IsCapping) return;
    VarnelAdManager::ShowInterstitial(placement);
    Analytics::LogEventByName(placement);
    ResetCappingTime();
}

void GameManager::OnApplicationPause(bool /*paused*/) {
    // Only while the grace runs: once it is over the stored mark stays, or the next run would be given a new grace.
    if (IsNoAds) PlayerDataManager::SetTimeNoAds(timeNoAds + 1);
    if (isFirstTimeGame) PlayerDataManager::SetMinutesFirstGame(int(timeOnline));
    if (QuestController::Instance()) QuestController::Instance()->SaveDataQuest();
    PlayerDataManager::SetDataComeback();

    Ref<CharacterState> character = CharacterState::Current();
    // Values that have not been loaded yet must not overwrite the saved progress.
    if (character && character->HasLoadedProgress()) character->SaveDataInfo();
}

void GameManager::Pause() {
    Time::SetScale(0);
    // Raised after the time scale has changed, so listeners already find time stopped.
    GamePaused();
}

void GameManager::Resume() {
    Time::SetScale(1);
    GameResumed();
}

void GameManager::LogEventComplete(const std::string& eventName) const {
    // Cut to whole minutes: 150 seconds give 2.
    int minutes = int((Clock::Now() - PlayerDataManager::GetInitDate()) / 60);
    Analytics::LogEventByName(fmt::format("Minutes_{}_{}", minutes, eventName));
}

void GameManager::SaveData() { ::SaveData::SaveTimePlaying({.Days = 1, .Hours = 1}); }
