/*
 * Offers configuration values in two stages: Fetch copies them from the settings into a waiting
 * set, and Activate makes that set the active one and saves it. ActiveValue reads the active set
 * alone, so a fetch has no effect until it is activated.
 */
#include "engine/storage/Files.h"
#include "engine/storage/Settings.h"
#include "platform/services/LocalServices.h"
#include "services/ports/RemoteConfig.h"

#include <nlohmann/json.hpp>

using namespace Engine;

namespace Platform {

namespace {

constexpr auto ActiveFile = "remote-config.json";

/// Serves the settings under "remoteConfig". A fetch costs nothing here, so it keeps no cache: an edit of the
/// settings shows at the next launch.
class LocalRemoteConfig final : public IRemoteConfig {
    using Values = std::map<std::string, std::string>;

    // Restores the values saved by an earlier activation, so they are there before the first
    // fetch. Entries that are not strings are skipped.
    void SetEmptyDefaults(Callback<> done) override {
        auto saved = nlohmann::json::parse(Files::ReadData(ActiveFile).value_or(""), nullptr, false);
        if (saved.is_object())
            for (const auto& [key, value] : saved.items())
                if (value.is_string()) active[key] = value;
        CallLater(done);
    }

    void Fetch(double /*cacheSeconds*/, Callback<const FetchResult&> done) override {
        // A failed fetch leaves an earlier waiting set as it was.
        if (!IsNetworkReachable()) return CallLater(done, FetchResult{FetchResult::Status::Failed, Clock::Now()});
        // Starts from an empty set, so a key removed from the settings also disappears on
        // activation.
        fetched.emplace();
        for (const std::string& key : Settings::Keys("remoteConfig"))
            (*fetched)[key] = Settings::GetText("remoteConfig." + key).value_or("");
        CallLater(done, FetchResult{FetchResult::Status::Success, Clock::Now()});
    }

    void Activate(Callback<> done) override {
        // Without a fetch, or with equal values, the file is not touched; done runs all the same.
        if (fetched && *fetched != active) {
            active = *fetched;
            Files::WriteData(ActiveFile, nlohmann::json(active).dump());
        }
        CallLater(done);
    }

    std::optional<std::string> ActiveValue(const std::string& key) const override {
        auto found = active.find(key);
        // A key with empty text is still found, unlike an unknown one, which gives nullopt.
        return found == active.end() ? std::nullopt : std::optional(found->second);
    }

    std::optional<Values> fetched;
    Values active;
};

}  // namespace

void ProvideLocalRemoteConfig() { Provide<IRemoteConfig>(std::make_shared<LocalRemoteConfig>()); }

}  // namespace Platform
