/*
 * Builds the game's analytics events and hands them to the analytics service. The public event
 * functions shape their parameters, partly through shared helpers, and end in Send, which drops
 * the event unless GameService has reported itself ready. User properties pass the same test on
 * their own path. Nothing is queued, so a dropped event or property is not sent later.
 */
#include "services/analytics/Analytics.h"

#include "engine/base/Log.h"
#include "engine/base/Run.h"
#include "services/analytics/GameService.h"
#include "services/ports/Reporting.h"

using namespace Engine;

namespace Analytics {

namespace {

// The null test comes first, so calls made before a GameService exists count as not ready.
bool IsReady() {
    Ref<GameService> service = GameService::Instance();
    return service && service->FirebaseInitialized;
}

void Send(const std::string& name, const EventParams& params) {
    if (IsReady()) Service<IAnalyticsService>().LogEvent(name, params);
}

// The log line is written even when Send drops the event. The level goes out as text here, but as
// a number in SendResult and LogEventLevelStart.
void SendLevel(const std::string& name, int lvl, const std::string& logPrefix) {
    Log::Info(logPrefix + std::to_string(lvl));
    Send(name, {{"level", std::to_string(lvl)}});
}

void SendResult(const char* name, std::int64_t level, double time, const std::string& modePlay) {
    Send(name, {{"level", level}, {"time", time}, {"mode_play", modePlay}});
}

// The volume is sent as given; the event name, not a sign, tells spending from earning.
void SendCurrency(const char* name, double volume, const std::string& position, const std::string& currency) {
    Send(name, {{"position", position}, {"volume", volume}, {"currency", currency}});
}

}  // namespace

void LogEventByName(const std::string& name) {
    if (IsReady()) Log::Info(name);
    Send(name, {});
}

void LogEndGameWin(int lvl) { SendLevel("level_win_custom", lvl, "Level win ----- "); }
void LogEndGameLose(int lvl) { SendLevel("level_lose_custom", lvl, "Level lose ----- "); }
void LogLevelUpgradePlayer(int lvl) { LogItemUpgrade("level_upgrade_player", lvl); }
// The name serves as both event name and log prefix: LogLevelUpgradePlayer(5) logs
// "level_upgrade_player --- 5".
void LogItemUpgrade(const std::string& name, int lvl) { SendLevel(name, lvl, name + " --- "); }
void LogEventWatchVideo(const std::string& placement) { Send("watch_video", {{"location", placement}}); }

void LogEventLevelStart(int level, const std::string& modePlay) {
    Send("level_start", {{"level", std::int64_t(level)}, {"mode_play", modePlay}});
}
void LogEventLevelWin(int level, double time, const std::string& modePlay) {
    SendResult("level_win", level, time, modePlay);
}
void LogEventLevelLose(int level, double time, const std::string& modePlay) {
    SendResult("level_lose", level, time, modePlay);
}
void LogEventFirstWin(float totalLose, int level, const std::string& modePlay) {
    Send("first_winrate",
         {{"first_winrate", double(totalLose)}, {"level", std::int64_t(level)}, {"mode_play", modePlay}});
}

void LogSpendCurrency(float volume, const std::string& position, const std::string& currency) {
    SendCurrency("spend", volume, position, currency);
}
void LogEarnCurrency(float volume, const std::string& position, const std::string& currency) {
    SendCurrency("earn", volume, position, currency);
}

void SetUserProperty(const std::string& key, const std::string& value) {
    if (IsReady()) Service<IAnalyticsService>().SetUserProperty(key, value);
}

}  // namespace Analytics

void GameEventLogger::Init() {
    // Assigns rather than inserts, so calling it again puts these counts back to zero.
    for (TypeMode mode : {TypeMode::Slap, TypeMode::Boxing, TypeMode::Balloon, TypeMode::Sumo, TypeMode::Run})
        PlayingGameModes[mode] = 0;
}
