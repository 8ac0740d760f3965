/*
 * Reports ad revenue to analytics and attribution, and keeps saved running totals of full-screen
 * ads. SendEvent passes a single impression to both services, while SendEventAdsInter feeds three
 * independent counters that send a summary when full. A counter is a count and a revenue sum in
 * Prefs, keyed by its threshold, so a group can span several runs.
 */
#include "services/analytics/AnalyticsRevenueAds.h"

#include "engine/base/Log.h"
#include "engine/base/Run.h"
#include "engine/storage/Prefs.h"
#include "services/ports/Reporting.h"

#include <algorithm>

using namespace Engine;

namespace AnalyticsRevenueAds {

namespace {

constexpr const char* Currency = "USD";

// Threshold 3 gives "NumberShowAdsThre3" here and "revenueAd3" below. These name saved data:
// changing them would abandon the groups in progress.
std::string CountKey(int threshold) { return fmt::format("NumberShowAdsThre{}", threshold); }
std::string RevenueKey(int threshold) { return fmt::format("revenueAd{}", threshold); }

void LogImpression(const std::string& name, const ImpressionData& data, double value) {
    Service<IAnalyticsService>().LogEvent(name, {{"ad_platform", "applovin"},
                                                 {"ad_source", data.NetworkName},
                                                 {"ad_unit_name", data.AdUnitIdentifier},
                                                 {"currency", Currency},
                                                 {"value", value},
                                                 {"placement", data.Placement},
                                                 {"country_code", data.CountryCode},
                                                 {"ad_format", data.AdFormat}});
}

}  // namespace

// The values fill Ids by position, so their order must match its fields; both are text, and a swap
// would still compile.
void Init() { PerRun<Ids>() = {Service<IAttribution>().DeviceId(), Service<IAnalyticsService>().AppInstanceId()}; }

const Ids& KnownIds() { return PerRun<Ids>(); }

void SendEvent(const ImpressionData& data) {
    SendEventRealtime(data);
    SendEventRevenueAF(data);
}

void SendEventRealtime(const ImpressionData& data) {
    // The three events each carry the full revenue, so add it up within one name and not across
    // them.
    for (const char* name : {"ad_impression_torvik", "ad_impression_30D", "ad_impression"})
        LogImpression(name, data, data.Revenue);
}

void SendEventRevenueAF(const ImpressionData& data) {
    Service<IAttribution>().LogAdRevenue(data.NetworkName, IAttribution::Mediator::Mediation, data.Revenue, Currency,
                                         {{"country", data.CountryCode},
                                          {"ad_unit", data.AdUnitIdentifier},
                                          {"ad_type", data.AdFormat},
                                          {"placement", data.Placement}});
}

void SendEventAdsInter(const ImpressionData& data) {
    for (int threshold : {3, 5, 10}) SendEventThreshold(data, threshold);
}

// For threshold 3 and revenues 0.01, 0.02 and 0.03, the first two calls store 0.01 and 0.03; the
// third reaches count 3, sends 0.06 and clears both values. The summary's network, unit and
// country are those of the last impression.
void SendEventThreshold(const ImpressionData& data, int threshold) {
    SetNumberShowAds(threshold, 1);
    const double sum = GetRevenueCache(threshold) + data.Revenue;
    const int count = GetNumberShowAds(threshold);
    Log::Info(fmt::format("log_number_{}", count));
    if (count < threshold) return SetRevenueCache(threshold, sum);

    Log::Info(fmt::format("log_ads_{}", threshold));
    Log::Info(fmt::format("log_rev_{}", sum));
    LogImpression(fmt::format("ad_impression_threshold_{}", threshold), data, sum);
    SetRevenueCache(threshold, 0);
    // SetNumberShowAds adds, so the count is cleared by subtracting itself.
    SetNumberShowAds(threshold, -count);
}

void SendRevAOA(double rev) {
    Service<IAttribution>().LogAdRevenue("appopenads", IAttribution::Mediator::SecondNetwork, rev, Currency, {});
}

// The clamp corrects a saved count that is out of range: for threshold 3, a stored 7 reads as 3
// and a stored -2 as 0.
int GetNumberShowAds(int threshold) { return std::clamp(Prefs::GetInt(CountKey(threshold)), 0, threshold); }

void SetNumberShowAds(int threshold, int numberAds) {
    Prefs::SetInt(CountKey(threshold), GetNumberShowAds(threshold) + numberAds);
}

double GetRevenueCache(int threshold) { return Prefs::GetFloat(RevenueKey(threshold)); }

void SetRevenueCache(int threshold, double rev) { Prefs::SetFloat(RevenueKey(threshold), float(rev)); }

}  // namespace AnalyticsRevenueAds
