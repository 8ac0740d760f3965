/*
 * Drives an audio-ad SDK from initialization to showing and removing placements. Start leads to
 * InitializeSDK, whose success callback creates the chosen placements and subscribes to their
 * events. Showing, closing, RemoveAd and the initialization itself stamp cappedTime, which ShowAd
 * checks before it asks the SDK for an ad.
 */
#include "services/ads/OddeAdsController.h"

#include "engine/base/Log.h"
#include "engine/base/Run.h"
#include "engine/storage/Settings.h"
#include "services/analytics/TorvikRemoteConfig.h"

using namespace Engine;

namespace {

constexpr int DefaultCappingSeconds = 100;

IAudioAds& Sdk() { return Service<IAudioAds>(); }

void LogImpression(const IAudioAds::Impression& ad) {
    Log::Info(fmt::format(
        "AdOnImpression callback ->\n SessionID: {}\n PlacementType: {}\n PlacementID: {}\n Country: {}"
        "\n PayableAmount: {}\n TransactionID: {}\n CustomTag: {}",
        ad.sessionId, ad.placementType, ad.placementId, ad.country, ad.payableAmount, ad.transactionId, ad.customTag));
}

}  // namespace

std::string OddeAdsController::IconId() { return Settings::GetString("ads.units.audioIcon"); }

// With the default of 100, an ad that closed 60 seconds ago gives 60 < 100 and still blocks; at
// exactly 100 the next may play. The limit is read anew at each call, so a remote value that
// arrives mid-run counts at once.
bool OddeAdsController::IsCapping() const {
    return Clock::Now() - cappedTime <
           TorvikRemoteConfig::GetIntConfig("config_capping_time_odee_ads", DefaultCappingSeconds);
}

void OddeAdsController::InitializeSDK() {
    const auto failed = [](const std::string& message, int code) {
        Log::Error(fmt::format("SDK Initialization failed: {} (Error Code: {})", message, code));
    };
    Sdk().EnableDebugLog();
    Sdk().Initialize(Settings::GetString("ads.audioAppKey"), {this, &OddeAdsController::OnInitialized}, {this, failed});
}

void OddeAdsController::OnInitialized() {
    using enum IAudioAds::PlacementType;
    // Starts the capping time here too, so the first ad also has to wait it out.
    cappedTime = Clock::Now();
    Log::Info("SDK Initialized successfully");
    // TypeAdsUse is shifted down by the type's value and its lowest bit tested: 5, binary 101,
    // picks the types with values 0 and 2.
    for (auto type : {Icon, RewardedIcon, Banner, RewardedBanner})
        if (TypeAdsUse >> int(type) & 1) CreateAdUnit(type == Icon ? IconId() : UnassignedId, type);
}

void OddeAdsController::CreateAdUnit(const std::string& placementId, IAudioAds::PlacementType type) {
    Sdk().CreatePlacement(placementId, type);
    Log::Info("Ad units created");
    SubscribePlacement(placementId);
}

void OddeAdsController::SubscribePlacement(const std::string& placementId) {
    IAudioAds::Events* events = Sdk().EventsOf(placementId);
    if (!events) return;
    events->availabilityChanged.Add(this, [](bool isAvailable) {
        Log::Info(fmt::format("AdOnAvailabilityChanged callback isAvailable: {}", isAvailable));
    });
    events->shown.Add(this, [this] {
        Log::Info("AdOnShow callback");
        cappedTime = Clock::Now();
    });
    events->closed.Add(this, [this](const std::string& reason) {
        Log::Info("AdOnClose callback with reason: " + reason);
        // Overwrites the time set on show, so the wait counts from the end of the ad, not from its
        // start.
        cappedTime = Clock::Now();
    });
    events->impression.Add(this, LogImpression);
    events->rewarded.Add(this,
                         [](float amount) { Log::Info(fmt::format("AdOnReward callback with amount: {}", amount)); });
}

void OddeAdsController::ShowAd(const std::string& adID) {
    // Capping is tested before availability, so a request within that time does not reach the SDK.
    if (IsCapping()) return Log::Info("Chua du capping time de show");
    if (!Sdk().IsAvailable(adID)) return Log::Warning("Ad " + adID + " is not available.");
    Sdk().Show(adID, iconAnchor);
}

void OddeAdsController::RemoveAd(const std::string& adID) {
    Sdk().Remove(adID);
    Log::Info("Ad " + adID + " removed.");
    cappedTime = Clock::Now();
}

void OddeAdsController::OnApplicationPause(bool paused) { Sdk().SetPaused(paused); }
