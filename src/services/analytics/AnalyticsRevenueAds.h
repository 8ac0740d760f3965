#pragma once

#include <string>

/// One paid showing of an ad.
struct ImpressionData {
    std::string CountryCode;
    std::string NetworkName;
    std::string AdUnitIdentifier;
    std::string Placement;
    double Revenue = 0;  ///< US dollars.
    std::string AdFormat;
};

/// Reports what ads earn, whether or not the analytics service is ready yet.
namespace AnalyticsRevenueAds {

struct Ids {
    std::string AppsflyerID;  ///< The device, as attribution knows it.
    std::string FirebaseID;   ///< This installation, as analytics knows it.
};

void Init();
const Ids& KnownIds();

/// Any impression: to analytics under three names, and to attribution.
void SendEvent(const ImpressionData& data);
void SendEventRealtime(const ImpressionData& data);
void SendEventRevenueAF(const ImpressionData& data);
/// A full-screen impression also counts toward a summary after every 3, 5 and 10. The counts are saved.
void SendEventAdsInter(const ImpressionData& data);
void SendEventThreshold(const ImpressionData& data, int threshold);
/// An app-open ad of the second network.
void SendRevAOA(double rev);

int GetNumberShowAds(int threshold);
/// Adds to the count.
void SetNumberShowAds(int threshold, int numberAds);
double GetRevenueCache(int threshold);
void SetRevenueCache(int threshold, double rev);

}  // namespace AnalyticsRevenueAds
