/*
 * Brings up the analytics service and remote configuration during a launch. Start leads to a
 * dependency check, whose answer arrives in a callback, and a good answer leads to
 * InitializeFirebase. Exceptions are logged rather than passed on, and FirebaseInitialized tells
 * the rest of the game whether events will be sent.
 */
#include "services/analytics/GameService.h"

#include "core/base/Helper.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/base/Run.h"
#include "services/analytics/Analytics.h"
#include "services/analytics/AnalyticsRevenueAds.h"
#include "services/analytics/TorvikRemoteConfig.h"
#include "services/ports/Reporting.h"

using namespace Engine;

void GameService::Start() {
    // Being looked up is what carries it beyond the boot scene.
    if (Instance().Peek() == this) InitData();
}

void GameService::InitData() {
    try {
        Service<IAnalyticsService>().CheckDependencies({this, [this](bool isAvailable) {
                                                            if (!isAvailable)
                                                                return Log::Error("firebase Ready  Error");
                                                            InitializeFirebase();
                                                        }});
    } catch (const std::exception& error) {
        Log::Error(fmt::format("firebase Ready Error: {}", error.what()));
    }
}

void GameService::InitializeFirebase() {
    constexpr auto AppVersion = "200041";
    constexpr int SessionSeconds = 30 * 60;
    try {
        // Must come before the SetUserProperty calls, which drop the value while this is false;
        // the catch takes it back.
        FirebaseInitialized = true;
        TorvikRemoteConfig::RemoteConfigFirebaseInit();
        TorvikRemoteConfig::FetchData();
        Service<IAnalyticsService>().SetCollectionEnabled(true);
        // "%j" gives the day of the year with leading zeros: 1 February is "032", which parses to
        // 32 and is sent as "32".
        const int dayOfYear = Helper::ParseNumber<int>(Clock::Now().Format("%j")).value_or(0);
        Analytics::SetUserProperty("last_login", std::to_string(dayOfYear));
        Analytics::SetUserProperty("app_version", AppVersion);
        Service<IAnalyticsService>().SetSessionTimeout(SessionSeconds);
        AnalyticsRevenueAds::Init();
    } catch (const std::exception& error) {
        Log::Error(fmt::format("Init Firebase Error: {}", error.what()));
        FirebaseInitialized = false;
    }
}
