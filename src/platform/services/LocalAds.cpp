/*
 * Plays the part of an ad network inside the process, answering from settings and raising the
 * outcomes as events. A unit, which is a kind paired with an id, passes from loading to stock in
 * FinishLoad, and Show takes it out again before Display and Dismiss raise the events of the show.
 * Banner views live in a separate map and appear while they are visible and their unit is in
 * stock. Each outcome goes through Raise, which writes the journal record before it calls the
 * listeners.
 */
#include "engine/storage/Settings.h"
#include "platform/services/LocalServices.h"
#include "services/ports/Ads.h"

#include <algorithm>
#include <set>

using namespace Engine;

namespace Platform {

namespace {

/// Shows the game's own placeholder for every ad. The settings under "ads" say which kinds fill, whether showing
/// fails, and how long an ad lasts.
class LocalAds final : public IAdMediation, public Tracked {
    using Unit = std::pair<AdKind, std::string>;
    using AdEvent = Event<const AdInfo&> AdEvents::*;

    // What is remembered for one view. isPaid is not reset when the view is hidden, so hiding and
    // showing it again brings no second revenue event.
    struct View {
        bool isVisible = false;
        bool isPaid = false;
        Color background = Clear;
    };

    void SetUserId(const std::string& /*id*/) override {}
    void Initialize(const std::vector<std::string>& /*unitIds*/, Callback<> ready) override { CallLater(ready); }
    std::string CountryCode() const override { return Settings::GetString("ads.countryCode"); }

    void SetExtraParameter(const std::string& key, const std::string& value) override {
        Record({"ads", "parameter", {{key, value}}});
    }
    void SetUnitParameter(AdKind /*kind*/, const std::string& unitId, const std::string& key,
                          const std::string& value) override {
        Record({"ads", "parameter", {{"unit", unitId}, {key, value}}});
    }

    void Load(AdKind kind, const std::string& unitId) override {
        Unit unit{kind, unitId};
        // A unit in stock or on its way is left alone, and no event is raised for the repeat. The
        // insert both tests for a pending load and marks a new one.
        if (stock.contains(unit) || !loading.insert(unit).second) return;
        Post({this, [this, unit] { FinishLoad(unit); }});
    }

    bool IsReady(AdKind kind, const std::string& unitId) const override { return stock.contains({kind, unitId}); }

    void Show(AdKind kind, const std::string& unitId, const std::string& placement) override {
        Unit unit{kind, unitId};
        // The ad leaves the stock at once, so IsReady is false as soon as Show returns, and a
        // failed display uses the ad up too. Display runs later and can't learn this from the
        // stock, hence the flag.
        bool wasReady = stock.erase(unit) > 0;
        Post({this, [=, this] { Display(unit, placement, wasReady); }});
    }

    void CreateView(AdKind kind, const std::string& unitId) override {
        // A second call for the same unit keeps the existing view with its visibility and
        // background.
        views.try_emplace({kind, unitId});
        Load(kind, unitId);
    }

    void CreateViewAt(AdKind kind, const std::string& unitId, Vec2 position) override {
        Record({"ads", "view_placed", {{"x", double(position.x)}, {"y", double(position.y)}}});
        CreateView(kind, unitId);
    }

    float ScreenDensity() const override { return Settings::GetFloat("ads.screenDensity", 1); }
    Rect BannerLayout(const std::string& unitId) const override {
        constexpr Vec2 StandardSize{320, 50};
        // A created banner has this size even while hidden or not yet loaded; an unknown one gets
        // an empty Rect.
        return views.contains({AdKind::Banner, unitId}) ? Rect{Vec2(0), StandardSize} : Rect{};
    }

    void SetViewVisible(AdKind kind, const std::string& unitId, bool isVisible) override {
        ChangeView({kind, unitId}, [&](View& view) { view.isVisible = isVisible; });
    }

    void SetBannerBackground(const std::string& unitId, Color color) override {
        ChangeView({AdKind::Banner, unitId}, [&](View& view) { view.background = color; });
    }

    void FinishLoad(const Unit& unit) {
        // Cleared before the events, because a listener that calls Load from loadFailed would
        // otherwise be turned away as already loading.
        loading.erase(unit);
        if (!IsNetworkReachable()) return Raise(&AdEvents::loadFailed, "load_failed", unit, "", "NoNetwork");
        // An empty id never fills, nor does one listed in "ads.emptyUnits", whatever the switch
        // for its kind says.
        const bool isDry =
            unit.second.empty() || std::ranges::count(Settings::GetStrings("ads.emptyUnits"), unit.second) > 0;
        if (isDry || !Settings::GetBool("ads." + NameOf(unit.first) + "Fill"))
            return Raise(&AdEvents::loadFailed, "load_failed", unit, "", "NoFill");
        // Stocked before the event, so that a listener of loaded already finds IsReady true.
        stock.insert(unit);
        Raise(&AdEvents::loaded, "loaded", unit);
        // A view made visible before its ad arrived appears now.
        RefreshViews();
    }

    void Display(const Unit& unit, const std::string& placement, bool wasReady) {
        auto* surface = FindService<IAdSurface>();
        // One full-screen ad runs at a time: isDisplaying holds from here until Dismiss, and a
        // show that falls in between fails.
        if (!wasReady || !surface || isDisplaying || Settings::GetBool("ads.displayFails"))
            return Raise(&AdEvents::displayFailed, "display_failed", unit, placement, "DisplayFailed");

        isDisplaying = true;
        Raise(&AdEvents::displayed, "displayed", unit, placement);
        Raise(&AdEvents::revenuePaid, "revenue", unit, placement);
        surface->ShowFullScreen(unit.first, Settings::GetFloat("ads.seconds"),
                                {this, [=, this](bool wasWatched) {
                                     Post({this, [=, this] { Dismiss(unit, placement, wasWatched); }});
                                 }});
    }

    void Dismiss(const Unit& unit, const std::string& placement, bool wasWatched) {
        isDisplaying = false;
        // The reward comes before hidden, so a listener of hidden can already tell whether it was
        // earned. Closing early, or another kind of ad, raises hidden alone.
        if (wasWatched && unit.first == AdKind::Rewarded) Raise(&AdEvents::rewarded, "reward", unit, placement);
        Raise(&AdEvents::hidden, "hidden", unit, placement);
    }

    // Changes the view now and redraws in a posted step. A unit without a view is ignored, so
    // CreateView has to come first.
    void ChangeView(const Unit& unit, const std::function<void(View&)>& change) {
        if (!views.contains(unit)) return;
        change(views[unit]);
        Post({this, &LocalAds::RefreshViews});
    }

    /// All views share the one strip.
    void RefreshViews() {
        // Also tells whether there is a view to show: it stays empty if none qualifies. With
        // several, the last in map order gives the color, so of two visible banners "a" and "b" it
        // is "b".
        std::optional<Color> background;
        for (auto& [unit, view] : views) {
            if (!view.isVisible || !stock.contains(unit)) continue;
            background = view.background;
            if (!std::exchange(view.isPaid, true)) Raise(&AdEvents::revenuePaid, "revenue", unit);
        }
        if (auto* surface = FindService<IAdSurface>())
            surface->ShowBanner(background.has_value(), background.value_or(Clear));
    }

    // The event is a pointer to a member of AdEvents, so one function serves them all and the kind
    // picks the listeners. The "ads.revenue" amount is passed with each event, failures included.
    void Raise(AdEvent event, const char* name, const Unit& unit, const std::string& placement = "",
               const std::string& error = "") {
        const auto& [kind, unitId] = unit;
        Record({"ads", name, {{"kind", NameOf(kind)}, {"unit", unitId}, {"placement", placement}}});
        (Events(kind).*event)({unitId, placement, "local", NameOf(kind), Settings::GetFloat("ads.revenue"), error});
    }

    // A unit is in loading or in stock, never in both.
    std::set<Unit> loading;
    std::set<Unit> stock;
    std::map<Unit, View> views;
    bool isDisplaying = false;
};

}  // namespace

void ProvideLocalAds() { Provide<IAdMediation>(std::make_shared<LocalAds>()); }

}  // namespace Platform
