#pragma once

#include "engine/base/Event.h"

#include <map>
#include <memory>
#include <string>

// The ad services beside the mediation. Their events are raised in a later step, never inside a call.

/// A full-width banner at the bottom of the screen, hidden until shown. It is destroyed with its last holder.
class IBannerView {
public:
    virtual ~IBannerView() = default;

    Engine::Event<> loaded, impressionRecorded, clicked, fullScreenOpened, fullScreenClosed;
    Engine::Event<const std::string&> loadFailed;
    Engine::Event<std::int64_t, const std::string&> paid;  ///< Millionths of a currency, and its code.

    virtual void Load(const std::map<std::string, std::string>& extras) = 0;
    virtual bool IsCollapsible() const = 0;
    virtual std::string ResponseInfo() const = 0;
    virtual void SetVisible(bool isVisible) = 0;
};

class IBannerNetwork {
public:
    virtual ~IBannerNetwork() = default;
    virtual std::shared_ptr<IBannerView> CreateAdaptiveBanner(const std::string& unitId) = 0;
};

/// Ads that are heard while play goes on.
class IAudioAds {
public:
    enum class PlacementType { Icon, RewardedIcon, Banner, RewardedBanner };

    struct Impression {
        std::string sessionId, placementType, placementId, country, transactionId, customTag;
        double payableAmount = 0;
    };
    struct Events {
        Engine::Event<bool> availabilityChanged;
        Engine::Event<> shown;
        Engine::Event<const std::string&> closed;  ///< With the reason.
        Engine::Event<const Impression&> impression;
        Engine::Event<float> rewarded;
    };

    virtual ~IAudioAds() = default;
    virtual void EnableDebugLog() = 0;
    /// `failed` gets a message and a code.
    virtual void Initialize(const std::string& appKey, Engine::Callback<> succeeded,
                            Engine::Callback<const std::string&, int> failed) = 0;
    virtual void CreatePlacement(const std::string& id, PlacementType type) = 0;
    /// Null when there is no such placement.
    virtual Events* EventsOf(const std::string& id) = 0;
    virtual bool IsAvailable(const std::string& id) const = 0;
    /// `anchor` is switched on while the ad plays.
    virtual void Show(const std::string& id, Engine::ObjectRef anchor) = 0;
    virtual void Remove(const std::string& id) = 0;
    virtual void SetPaused(bool paused) = 0;
};

/// Ads on surfaces of the 3D scene.
class IInGameAds {
public:
    virtual ~IInGameAds() = default;
    virtual void Initialize(Engine::ObjectRef mainCamera) = 0;
    /// Off, it heeds a touch only inside HandleInteractions.
    virtual void SetReadsInputItself(bool reads) = 0;
    virtual void HandleInteractions() = 0;
    virtual bool IsPlacement(Engine::ObjectRef hit) const = 0;
};
