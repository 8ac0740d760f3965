/*
 * Deals promoted apps to the tiles, once the list is there and then again at a fixed interval.
 * Start takes the list from this run's shared copy, the network or the saved text. New text goes
 * through OnLoadAdData, which parses and shares it before HandleData fills the tiles.
 */
#include "services/promotion/MoreGamePanel.h"

#include "core/base/VarnelExtensions.h"
#include "engine/base/Log.h"
#include "engine/base/Run.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/Settings.h"
#include "engine/tween/Tween.h"
#include "services/ports/Device.h"

using namespace Engine;

namespace {

constexpr const char* TorvikPromoJsonCacheKey = "TorvikPromoJsonCache";
constexpr std::size_t MostReplyBytes = 256 << 10;
// Keeps a zero or negative timeToLoadPromo from picking anew without a pause.
constexpr float ShortestInterval = 1;

/// Shared by every panel.
struct KnownList {
    std::optional<AppPromotion> data;
};

}  // namespace

void MoreGamePanel::Start() {
    for (Ref<AppInfoItem> tile : listGames) tile->SetActive(false);
    if (PerRun<KnownList>().data)
        HandleData();
    else if (Service<INetwork>().IsReachable())
        Fetch();
    else
        OnLoadAdData(Prefs::GetString(TorvikPromoJsonCacheKey, PromoteDefault));

    Tweens::Sequence(this)
        .AppendInterval(std::max(timeToLoadPromo, ShortestInterval))
        .AppendCallback(this,
                        [this] {
                            // The sequence repeats forever, so a turn that falls while the panel
                            // is hidden is skipped here.
                            if (IsActive()) HandleData();
                        })
        .SetLoops(Tween::Forever)
        .SetRealtime();
}

void MoreGamePanel::Fetch() {
    const std::string host = Settings::GetString("promotion.host");
    if (host.empty()) return OnLoadAdData(PromoteDefault);
    const std::string url =
        fmt::format("http://{}:{}/api/cross_promotion?PackageName={}&Platform={}", host,
                    Settings::GetInt("promotion.port"), Http::Escape(Settings::GetString("app.packageId")), 0);
    Http::Send({.url = url, .maxBytes = MostReplyBytes}, {this, &MoreGamePanel::OnReply});
}

void MoreGamePanel::OnReply(const HttpResponse& reply) {
    // Parsed here only as a test, so a bad reply never replaces the last good text in the prefs.
    if (!reply.IsSuccess() || !AppPromotion::Parse(reply.body)) return OnLoadAdData(PromoteDefault);
    Prefs::SetString(TorvikPromoJsonCacheKey, reply.body);
    OnLoadAdData(reply.body);
}

void MoreGamePanel::OnLoadAdData(const std::string& jsonData) {
    auto parsed = AppPromotion::Parse(jsonData);
    // Unreadable text leaves the shared list as it was.
    if (!parsed) return;
    PerRun<KnownList>().data = std::move(parsed);
    HandleData();
}

void MoreGamePanel::HandleData() {
    // A copy, so removing apps below leaves the shared list whole for the next pick.
    auto apps = PerRun<KnownList>().data.value_or(AppPromotion()).App;
    std::erase_if(apps,
                  [](const PromotionConfig& app) { return Service<IInstalledApps>().CanLaunch(app.PackageName); });
    for (Ref<AppInfoItem> tile : listGames) {
        // With three tiles and two apps, the third tile stays as it was: hidden at first, later
        // with its previous app.
        if (apps.empty()) break;
        // On a hidden tile this only stores the app, since LoadData needs an active one; switching
        // it on then starts the load.
        tile->LoadInfo(VarnelExtensions::GetRandomAndRemove(apps, true), TypeMoreGamePanel::EndGame_SceneLevel);
        tile->SetActive(true);
    }
}
