/*
 * Loads remote values and reads them with typed defaults. RemoteConfigFirebaseInit opens the way
 * for reading, and FetchData asks for fresh values and activates them on success. Until the setup
 * callback has set InitSuccess, Value returns nothing and the getters give their defaults. Both
 * steps finish in callbacks, so two reads of a key can differ.
 */
#include "services/analytics/TorvikRemoteConfig.h"

#include "core/base/Helper.h"
#include "engine/base/Log.h"
#include "engine/base/Run.h"
#include "services/ports/RemoteConfig.h"

using namespace Engine;

namespace TorvikRemoteConfig {

namespace {

// isInit means that setup was asked for, InitSuccess that it has finished.
struct State {
    bool isInit = false;
    bool InitSuccess = false;
};

std::optional<std::string> Value(const std::string& key) {
    return PerRun<State>().InitSuccess ? Service<IRemoteConfig>().ActiveValue(key) : std::nullopt;
}

void FetchComplete(const IRemoteConfig::FetchResult& result) {
    using enum IRemoteConfig::FetchResult::Status;
    // Made into text here because the activation callback may run after result is gone, and so
    // captures the string by value.
    std::string time = Helper::FormatDate(result.time);
    switch (result.status) {
    case Canceled: return Log::Info("Fetch canceled.");
    case Pending: return Log::Info("Latest Fetch call still pending.");
    case Throttled:
    case Failed:
        Log::Info("Fetch encountered an error.");
        return Log::Info(result.status == Throttled ? "Fetch throttled until " + time
                                                    : "Fetch failed for unknown reason");
    case Success:
        Log::Info("Fetch completed successfully!");
        Service<IRemoteConfig>().Activate(
            {WholeRun(),
             [time] { Log::Info(fmt::format("Remote data loaded and ready (last fetch time {}).", time)); }});
    }
}

}  // namespace

void RemoteConfigFirebaseInit() {
    // exchange sets the flag and returns its old value, so a second call stops here.
    if (std::exchange(PerRun<State>().isInit, true)) return;
    Service<IRemoteConfig>().SetEmptyDefaults({WholeRun(), [] {
                                                   Log::Info("RemoteConfig configured and ready!");
                                                   PerRun<State>().InitSuccess = true;
                                               }});
}

void FetchData() {
    constexpr double CacheSeconds = 3 * 60 * 60;
    Log::Info("Fetching data...");
    Service<IRemoteConfig>().Fetch(CacheSeconds, {WholeRun(), FetchComplete});
}

int GetIntConfig(const std::string& key, int defaultValue) {
    // With a default of 100, an active "250" gives 250 and "abc" gives 100.
    return Helper::ParseNumber<int>(Value(key).value_or("")).value_or(defaultValue);
}

bool GetBoolConfig(const std::string& key, bool defaultValue) {
    auto value = Value(key);
    // An empty optional equals neither text, so it falls through to the default; so does "True",
    // as the match is exact.
    if (value == "true" || value == "1") return true;
    if (value == "false" || value == "0") return false;
    return defaultValue;
}

float GetFloatConfig(const std::string& key, float defaultValue) {
    return Helper::ParseNumber<float>(Value(key).value_or("")).value_or(defaultValue);
}

std::string GetStringConfig(const std::string& key, const std::string& defaultValue) {
    return Value(key).value_or(defaultValue);
}

}  // namespace TorvikRemoteConfig
