/*
 * Serves five device ports from one object. Actions such as vibrating, opening a link or asking
 * for a review become journal records, while reachability and installed apps are looked up in the
 * settings.
 */
#include "engine/storage/Settings.h"
#include "platform/services/LocalServices.h"
#include "services/ports/Device.h"

#include <fmt/format.h>

#include <algorithm>

namespace Platform {

namespace {

class LocalDevice final : public IVibrator, public INetwork, public ILinkOpener, public IInstalledApps, public IReview {
    void Vibrate(std::int64_t milliseconds) override {
        Record({"vibrator", "vibrate", {{"milliseconds", milliseconds}}});
    }
    void Vibrate(const std::vector<std::int64_t>& pattern, int repeat) override {
        // The pattern is stored as one text: 0, 100 and 50 become "0 100 50".
        Record({"vibrator",
                "vibrate",
                {{"pattern", fmt::format("{}", fmt::join(pattern, " "))}, {"repeat", std::int64_t(repeat)}}});
    }
    void Cancel() override { Record({"vibrator", "cancel"}); }

    bool IsReachable() const override { return IsNetworkReachable(); }

    void Open(const std::string& url) override { Record({"link", "open", {{"url", url}}}); }

    bool CanLaunch(const std::string& packageId) const override {
        // The whole id must match an entry; part of one is not enough.
        return std::ranges::count(Engine::Settings::GetStrings("app.installed"), packageId) > 0;
    }

    void RequestFlow(Completion done) override {
        Record({"review", "request"});
        // An empty string means success. The request is in the journal either way.
        CallLater(done, std::string(IsReachable() ? "" : "NoNetwork"));
    }
    void LaunchFlow(Completion done) override {
        Record({"review", "launch"});
        CallLater(done, std::string());
    }
};

}  // namespace

// The five slots share one instance, which lives as long as one of them holds it.
void ProvideLocalDevice() {
    auto device = std::make_shared<LocalDevice>();
    Engine::Provide<IVibrator>(device);
    Engine::Provide<INetwork>(device);
    Engine::Provide<ILinkOpener>(device);
    Engine::Provide<IInstalledApps>(device);
    Engine::Provide<IReview>(device);
}

}  // namespace Platform
