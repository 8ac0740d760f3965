/*
 * Declares the events and user properties that the game reports, and a component that holds counts
 * by mode of play. The inline setters are fixed keys over SetUserProperty, so they too have no
 * effect until the analytics service is ready.
 */
#pragma once

#include "core/data/Types.h"
#include "engine/scene/Component.h"

#include <map>

/// Reports play. Whatever is sent before the analytics service has started is lost.
namespace Analytics {

void LogEventByName(const std::string& name);
// This and LogEndGameLose send just the level, as text, under event names of their own;
// LogEventLevelWin and LogEventLevelLose also carry time and mode.
void LogEndGameWin(int lvl);
void LogEndGameLose(int lvl);
void LogLevelUpgradePlayer(int lvl);
void LogItemUpgrade(const std::string& name, int lvl);
void LogEventWatchVideo(const std::string& placement);
void LogEventLevelStart(int level, const std::string& modePlay);
void LogEventLevelWin(int level, double time, const std::string& modePlay);
void LogEventLevelLose(int level, double time, const std::string& modePlay);
void LogEventFirstWin(float totalLose, int level, const std::string& modePlay);
void LogSpendCurrency(float volume, const std::string& position, const std::string& currency);
void LogEarnCurrency(float volume, const std::string& position, const std::string& currency);

void SetUserProperty(const std::string& key, const std::string& value);
inline void SetLevelReach(const std::string& levelComplete) { SetUserProperty("level_reach", levelComplete); }
inline void SetDaysPlaying(const std::string& totalDays) { SetUserProperty("days_playing", totalDays); }
inline void SetInstallVersion(const std::string& version) { SetUserProperty("install_version", version); }

}  // namespace Analytics

/// Counters of play, beside the game manager.
class GameEventLogger final : public Engine::Component {
public:
    // Has no entries until Init gives the modes it lists a zero.
    std::map<TypeMode, int> PlayingGameModes;

    void Init();
};
