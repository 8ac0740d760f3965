/*
 * Stands in for three further kinds of ads: collapsible banners, audio ads and ads inside the
 * scene. Banner views add themselves to a count shared across the run, and the strip is up while
 * that count is above zero. An audio placement is driven by a timed sequence that calls Begin and
 * End, and it is unavailable while that sequence plays. In-game ads accept calls and do nothing.
 */
#include "engine/scene/Object.h"
#include "engine/storage/Settings.h"
#include "engine/tween/Tween.h"
#include "platform/services/LocalServices.h"
#include "services/ports/Ads.h"
#include "services/ports/ExtraAds.h"

using namespace Engine;

namespace Platform {

namespace {

// Without a network nothing fills, whatever the setting says.
bool Fills(const char* setting) { return IsNetworkReachable() && Settings::GetBool(setting); }

/// All views share one strip, which shows while any of them does.
class LocalBannerView final : public IBannerView, public Tracked {
public:
    explicit LocalBannerView(std::string unitId) : unitId(std::move(unitId)) {}
    // Takes a showing view out of the shared count; otherwise the strip would stay up after the
    // view is gone.
    ~LocalBannerView() override { SetVisible(false); }

    // Brings the count in line with the wish to be visible and the load state, and returns early
    // if the outcome is unchanged. For example, SetVisible(true) before the load leaves the count
    // at 0; FinishLoad then calls it again with the same value, and the count goes to 1.
    void SetVisible(bool visible) override {
        isVisible = visible;
        const bool shows = isVisible && isLoaded;
        if (std::exchange(isShowing, shows) == shows) return;
        PerRun<Strip>().showing += shows ? 1 : -1;
        // Tied to the whole run and not to this view, because the destructor comes through here as
        // well. RefreshStrip is static and reads the count when it runs.
        Post({WholeRun(), RefreshStrip});
        // Pays once per view, at its first real showing; later loads and showings add nothing.
        if (shows && !std::exchange(isPaid, true)) Post({this, &LocalBannerView::Pay});
    }

private:
    struct Strip {
        int showing = 0;
    };

    static void RefreshStrip() {
        if (auto* surface = FindService<IAdSurface>()) surface->ShowCollapsibleBanner(PerRun<Strip>().showing > 0);
    }

    void Load(const std::map<std::string, std::string>& extras) override {
        // Settled when the load is asked for, so IsCollapsible can be true before the load has
        // finished, or even if it fails.
        isCollapsible = extras.contains("collapsible") && Settings::GetBool("ads.collapses");
        Post({this, &LocalBannerView::FinishLoad});
    }
    bool IsCollapsible() const override { return isCollapsible; }
    std::string ResponseInfo() const override { return "local " + unitId; }

    void FinishLoad() {
        isLoaded = Fills("ads.collapsibleFill");
        Record({"ads", isLoaded ? "loaded" : "load_failed", {{"kind", "collapsible"}, {"unit", unitId}}});
        // Repeats the last wish now that isLoaded may have changed, before listeners hear of the
        // result.
        SetVisible(isVisible);
        isLoaded ? loaded() : loadFailed("NoFill");
    }
    void Pay() {
        impressionRecorded();
        // The revenue is scaled by a million and cut to a whole number, so a setting of 0.5 is
        // reported as 500000.
        paid(std::int64_t(Settings::GetFloat("ads.revenue") * 1e6), "USD");
    }

    std::string unitId;
    bool isCollapsible = false;
    bool isLoaded = false;
    bool isVisible = false;
    bool isShowing = false;
    bool isPaid = false;
};

class LocalBannerNetwork final : public IBannerNetwork {
    std::shared_ptr<IBannerView> CreateAdaptiveBanner(const std::string& unitId) override {
        return std::make_shared<LocalBannerView>(unitId);
    }
};

/// Shows the anchor, in silence, for as long as an ad would play.
class LocalAudioAds final : public IAudioAds, public Tracked {
    // Everything about one audio ad. Whether it is in use is read from the playing tween, not from
    // a separate flag.
    struct Placement {
        PlacementType type;
        Events events;
        ObjectRef anchor;
        Tween playing;
    };

    void EnableDebugLog() override {}
    void SetPaused(bool /*paused*/) override {}

    void Initialize(const std::string& /*appKey*/, Callback<> succeeded,
                    Callback<const std::string&, int> failed) override {
        IsNetworkReachable() ? CallLater(succeeded) : CallLater(failed, std::string("NoNetwork"), 1);
    }

    void CreatePlacement(const std::string& id, PlacementType type) override {
        // An id that exists keeps its events and state, but its availability is announced again.
        placements.try_emplace(id, Placement{type});
        // Posted, so that the caller can first attach its listeners through EventsOf.
        Post({this, [this, id] { placements.at(id).events.availabilityChanged(IsAvailable(id)); }});
    }

    Events* EventsOf(const std::string& id) override {
        // The pointer stays valid as more placements are added, since a std::map does not move its
        // elements.
        return placements.contains(id) ? &placements.at(id).events : nullptr;
    }

    bool IsAvailable(const std::string& id) const override {
        return placements.contains(id) && !placements.at(id).playing.IsPlaying() && Fills("ads.audioFill");
    }

    // The placement must have been created, as at() throws for an unknown id. Begin opens the
    // sequence, and End follows after "ads.seconds".
    void Show(const std::string& id, ObjectRef anchor) override {
        Placement& placement = placements.at(id);
        placement.anchor = anchor;
        placement.playing = Tweens::Sequence(this)
                                .AppendCallback(this, [this, id] { Begin(id); })
                                .AppendInterval(Settings::GetFloat("ads.seconds"))
                                .AppendCallback(this, [this, id] { End(id, "AdCompleted"); })
                                .SetRealtime();
    }

    // Cuts a playing ad short: the sequence is killed and End is posted with "AdRemoved" in place
    // of "AdCompleted". An idle or unknown id is ignored, and the placement itself stays in the
    // map.
    void Remove(const std::string& id) override {
        if (!placements.contains(id) || !placements.at(id).playing.IsPlaying()) return;
        placements.at(id).playing.Kill();
        Post({this, [this, id] { End(id, "AdRemoved"); }});
    }

    void Begin(const std::string& id) {
        // Indexed by the value of PlacementType, so the names must keep the order and number of
        // its members.
        constexpr const char* TypeNames[] = {"Icon", "RewardedIcon", "Banner", "RewardedBanner"};
        const Placement& placement = placements.at(id);
        // The anchor may be empty, in which case the events are raised with nothing shown.
        if (placement.anchor) placement.anchor->SetActive(true);
        Record({"ads", "displayed", {{"kind", "audio"}, {"unit", id}}});
        placement.events.shown();
        placement.events.impression({.sessionId = "local",
                                     .placementType = TypeNames[int(placement.type)],
                                     .placementId = id,
                                     .country = Settings::GetString("ads.countryCode"),
                                     .payableAmount = Settings::GetFloat("ads.revenue")});
    }

    void End(const std::string& id, const std::string& reason) {
        const Placement& placement = placements.at(id);
        if (placement.anchor) placement.anchor->SetActive(false);
        Record({"ads", "hidden", {{"kind", "audio"}, {"unit", id}}});
        placement.events.closed(reason);
    }

    std::map<std::string, Placement> placements;
};

/// No scene has a surface for one, so there is nothing to draw or touch.
class LocalInGameAds final : public IInGameAds {
    void Initialize(ObjectRef /*mainCamera*/) override {}
    void SetReadsInputItself(bool /*reads*/) override {}
    void HandleInteractions() override {}
    bool IsPlacement(ObjectRef /*hit*/) const override { return false; }
};

}  // namespace

void ProvideLocalExtraAds() {
    Provide<IBannerNetwork>(std::make_shared<LocalBannerNetwork>());
    Provide<IAudioAds>(std::make_shared<LocalAudioAds>());
    Provide<IInGameAds>(std::make_shared<LocalInGameAds>());
}

}  // namespace Platform
