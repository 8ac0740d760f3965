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

// TODO(ad revenue): report impressions and count them toward the thresholds.
namespace AnalyticsRevenueAds {

inline void Init() {}
inline void SendEvent(const ImpressionData& /*data*/) {}
inline void SendEventAdsInter(const ImpressionData& /*data*/) {}

}  // namespace AnalyticsRevenueAds
