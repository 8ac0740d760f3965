/*
 * Works down a list of ad units for interstitials and rewarded ads, moving to the next unit when
 * one fails to load. Init reads the lists before the service starts, since UnitOf, Load and the
 * start parameters depend on them. Each Waterfall holds the position that the base class sees
 * through UnitOf, so its ready, load and show calls address the same unit. OnLoadFailed moves that
 * position on, and OnSpent takes it back to the top.
 */
#include "services/ads/MaxMediationPriceFloor.h"

#include "core/save/PlayerDataManager.h"
#include "engine/base/Log.h"
#include "engine/render/Screen.h"
#include "engine/storage/Settings.h"

#include <fmt/format.h>

using namespace Engine;

namespace {

constexpr float RewardedRetrySeconds = 0.5f;

std::string Joined(const std::vector<std::string>& units) { return fmt::format("{}", fmt::join(units, ",")); }

const char* TitleOf(AdKind kind) { return kind == AdKind::Rewarded ? "Rewarded" : "Interstitial"; }

}  // namespace

void MaxMediationPriceFloor::Init() {
    for (AdKind kind : {AdKind::Interstitial, AdKind::Rewarded}) {
        auto units = Settings::GetStrings("ads.waterfall." + NameOf(kind));
        // A list must hold at least one unit, because UnitOf indexes it without a check. An empty
        // setting therefore becomes a list of the one ordinary unit.
        if (units.empty()) units = {MediationAdapter::UnitOf(kind)};
        waterfalls[kind] = {units};
    }
    Log::Info("Starting the ad waterfall");
    Log::Info("Interstitial AdsConfig " + Joined(waterfalls[AdKind::Interstitial].units));
    DisableB2BAdsUnit();

    auto units = AllFloors();
    units.insert(units.end(), {UnitOf(AdKind::Banner), UnitOf(AdKind::AppOpen)});
    Log::Info("strAllAdsUnit " + Joined(units));
    InitSdk(units);
}

void MaxMediationPriceFloor::InitFormats() {
    const bool showsViews = !PlayerDataManager::IsNoAds();
    LogEvents();
    // The bits combine freely: 5 is Inter + Reward and starts just those two, while the default of
    // 0 starts no format here. Banner and medium rectangle also need ads not to have been removed.
    if (TypeAdsUse & TypeAdsMax::Inter) InitInterstitial();
    if (TypeAdsUse & TypeAdsMax::Reward) InitRewarded();
    if (TypeAdsUse & TypeAdsMax::Inter_Reward && !IsReady(AdKind::RewardedInterstitial))
        Load(AdKind::RewardedInterstitial);
    if (TypeAdsUse & TypeAdsMax::Banner && showsViews) InitBanner();
    if (TypeAdsUse & TypeAdsMax::MRec && showsViews) InitializeMRecAds();
    DisableAutoRetriesAdsUnit();
}

void MaxMediationPriceFloor::LogEvents() {
    // The pointer to member picks which string of the event ends the line: the unit id by default,
    // or another field such as the error.
    const auto log = [this](Event<const AdInfo&>& event, const char* text,
                            std::string AdInfo::*detail = &AdInfo::unitId) {
        event.Add(this, [=](const AdInfo& ad) { Log::Info(text + ad.*detail); });
    };
    AdEvents& inter = Sdk().Events(AdKind::Interstitial);
    inter.loaded.Add(this, [this](const AdInfo& ad) {
        Log::Info(
            fmt::format("Interstitial Loaded {} current index {}", ad.unitId, waterfalls[AdKind::Interstitial].index));
    });
    log(inter.loadFailed, "Interstitial load failed ");
    log(inter.displayFailed, "Interstitial failed to display with error code: ");
    log(inter.hidden, "Interstitial dismissed ");

    AdEvents& video = Sdk().Events(AdKind::Rewarded);
    log(video.loaded, "Rewarded ad loaded ");
    log(video.loadFailed, "Rewarded load failed ");
    log(video.displayFailed, "Rewarded ad failed to display with error code: ", &AdInfo::error);
    log(video.hidden, "Rewarded ad dismissed ");
    log(video.rewarded, "Rewarded ad received reward ");
    log(video.revenuePaid, "Rewarded ad revenue paid ");
}

std::vector<std::string> MaxMediationPriceFloor::AllFloors() const {
    std::vector<std::string> all;
    for (const auto& [kind, waterfall] : waterfalls)
        all.insert(all.end(), waterfall.units.begin(), waterfall.units.end());
    return all;
}

void MaxMediationPriceFloor::DisableB2BAdsUnit() {
    Log::Info("DisableB2BAdsUnit " + Joined(AllFloors()));
    Sdk().SetExtraParameter("disable_b2b_ad_unit_ids", Joined(AllFloors()));
}

void MaxMediationPriceFloor::DisableAutoRetriesAdsUnit() {
    for (const auto& [kind, waterfall] : waterfalls)
        for (const std::string& unit : waterfall.units)
            Sdk().SetUnitParameter(kind, unit, "disable_auto_retries", "true");
}

// Kinds without a list fall back to their plain setting. For the others the index must stay put
// from a successful load until the ad is shown; moving it would make IsReady and Show ask about a
// different unit.
std::string MaxMediationPriceFloor::UnitOf(AdKind kind) const {
    const auto found = waterfalls.find(kind);
    return found == waterfalls.end() ? MediationAdapter::UnitOf(kind) : found->second.units[found->second.index];
}

void MaxMediationPriceFloor::Load(AdKind kind) {
    // The check comes first because operator[] would add an empty list for a kind that has none,
    // and UnitOf would then index into nothing.
    if (waterfalls.contains(kind))
        Log::Info(fmt::format("{} load currentIndexAds --- {}", TitleOf(kind), waterfalls[kind].index));
    MediationAdapter::Load(kind);
}

void MaxMediationPriceFloor::OnLoadFailed(AdKind kind) {
    Waterfall& waterfall = waterfalls[kind];
    // The delay is taken before the count rises, so a whole pass shares one delay. With three
    // interstitial units, failures 1 to 3 wait 1 second each, 4 to 6 wait 2 and 7 and 8 wait 4;
    // the ninth completes the third pass and schedules nothing. Rewarded ads wait half a second
    // throughout.
    const float delay = kind == AdKind::Rewarded ? RewardedRetrySeconds : BackOffSeconds(retryAttempts[kind]);
    if (++waterfall.index == waterfall.units.size()) {
        waterfall.index = 0;
        ++retryAttempts[kind];
        Log::Info(fmt::format("retry count ---- {}", ++waterfall.passes));
    }
    if (waterfall.passes < MAX_RETRIES) After(delay, [this, kind] { Load(kind); });
}

// A load that succeeds leaves passes alone; this is what allows automatic retries again.
// KeepLoaded calls it just before loading, so the next request starts at the first unit.
void MaxMediationPriceFloor::OnSpent(AdKind kind) {
    waterfalls[kind].index = 0;
    waterfalls[kind].passes = 0;
}

float MaxMediationPriceFloor::GetHeightBannerView() const {
    const float height = Sdk().BannerLayout(UnitOf(AdKind::Banner)).Size().y;
    Log::Info(fmt::format("bannerLayout ---- {}", height));
    return height;
}

void MaxMediationPriceFloor::ShowMRecVisibility(bool state) {
    if (!PlayerDataManager::IsNoAds()) MediationAdapter::ShowMRecVisibility(state);
}

void MaxMediationPriceFloor::CreateMRec() {
    // The area handed on is the whole screen from the origin, so its min adds nothing to the
    // position.
    const Rect safeArea{Vec2(0), Screen::PixelSize()};
    const float density = Sdk().ScreenDensity();
    const std::pair<const char*, float> measures[] = {{"screenWidth", safeArea.Size().x},
                                                      {"screenHeight", safeArea.Size().y},
                                                      {"density", density},
                                                      {"safeArea.x", safeArea.min.x},
                                                      {"safeArea.y", safeArea.min.y}};
    for (const auto& [name, value] : measures) Log::Info(fmt::format("{} {}", name, value));
    Sdk().CreateViewAt(AdKind::MRec, UnitOf(AdKind::MRec), MRecPosition(safeArea, density));
}

// Centres a 300 by 250 rectangle and keeps a gap below it that shrinks as density grows. For 1080
// by 2400 pixels at density 3, the room left is 180 by 1650 and the gap 130, so x is 90 / 3 = 30
// and y is (1650 - 390) / 2.7, about 467. The bias makes the divisor smaller and so pushes y
// further down; density must stay above it.
Vec2 MaxMediationPriceFloor::MRecPosition(Rect safeArea, float density) {
    const Vec2 size{300, 250};
    constexpr float VerticalBias = 0.3f;
    const float gapBelow = density < 1.5f ? 250 : density < 2 ? 170 : density < 3 ? 150 : 130;
    const Vec2 room = safeArea.Size() - size * density;
    return {(safeArea.min.x + room.x / 2) / density,
            (safeArea.min.y + room.y - gapBelow * density) / (density - VerticalBias)};
}
