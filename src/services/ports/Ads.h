#pragma once

#include "engine/base/Color.h"
#include "engine/base/Event.h"
#include "engine/base/Math.h"

#include <array>
#include <map>
#include <string>

enum class AdKind { AppOpen, Interstitial, Rewarded, Banner, MRec, RewardedInterstitial };

/// As the settings spell it.
inline std::string NameOf(AdKind kind) {
    return std::array{"appOpen", "interstitial", "rewarded", "banner", "mrec", "rewardedInterstitial"}.at(
        std::size_t(kind));
}

/// What an ad event is about.
struct AdInfo {
    std::string unitId;
    std::string placement;
    std::string network;
    std::string format;
    double revenue = 0;  ///< US dollars.
    std::string error;
};

/// The events of one kind of ad. A full-screen ad raises displayed, revenuePaid, rewarded if it was earned, and hidden.
struct AdEvents {
    Engine::Event<const AdInfo&> loaded, loadFailed, displayed, displayFailed, clicked, revenuePaid, rewarded, hidden;
};

/// An ad mediation service. Its events are raised in a later step, never inside a call.
class IAdMediation {
public:
    virtual ~IAdMediation() = default;

    AdEvents& Events(AdKind kind) { return events[kind]; }

    virtual void SetUserId(const std::string& id) = 0;
    virtual void Initialize(const std::vector<std::string>& unitIds, Engine::Callback<> ready) = 0;
    virtual std::string CountryCode() const = 0;

    virtual void SetExtraParameter(const std::string& key, const std::string& value) = 0;
    virtual void SetUnitParameter(AdKind kind, const std::string& unitId, const std::string& key,
                                  const std::string& value) = 0;

    // Full-screen ads
    virtual void Load(AdKind kind, const std::string& unitId) = 0;
    virtual bool IsReady(AdKind kind, const std::string& unitId) const = 0;
    virtual void Show(AdKind kind, const std::string& unitId, const std::string& placement) = 0;

    // Banners and medium rectangles, which stand at the bottom centre and load as they are made
    virtual void CreateView(AdKind kind, const std::string& unitId) = 0;
    /// Elsewhere: at a point in density-independent pixels.
    virtual void CreateViewAt(AdKind kind, const std::string& unitId, Engine::Vec2 position) = 0;
    /// Pixels for each density-independent one.
    virtual float ScreenDensity() const = 0;
    /// Where the banner of this unit stands, in density-independent pixels; empty when there is none.
    virtual Engine::Rect BannerLayout(const std::string& unitId) const = 0;
    virtual void SetViewVisible(AdKind kind, const std::string& unitId, bool isVisible) = 0;
    virtual void SetBannerBackground(const std::string& unitId, Engine::Color color) = 0;

private:
    std::map<AdKind, AdEvents> events;
};

/// Where a service that has no ads of its own draws their stand-ins; the game provides it.
class IAdSurface {
public:
    virtual ~IAdSurface() = default;
    /// Covers the game for so many real seconds. `closed` learns whether the player sat through it.
    virtual void ShowFullScreen(AdKind kind, float seconds, Engine::Callback<bool> closed) = 0;
    virtual void ShowBanner(bool isVisible, Engine::Color background) = 0;
    virtual void ShowCollapsibleBanner(bool isVisible) = 0;
};
