/*
 * Takes in analytics, attribution and crash reports and turns them into named events. Most go
 * through Report, which appends a line to a file in the data folder and then records the event in
 * the journal. The collection switch holds back analytics events and user properties, not
 * attribution or crash reports.
 */
#include "engine/base/Clock.h"
#include "engine/storage/Files.h"
#include "engine/storage/Settings.h"
#include "platform/services/LocalServices.h"
#include "services/ports/Reporting.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

using namespace Engine;

namespace Platform {

namespace {

/// Appends a line of JSON to the event file. A full file replaces the one before it, so the two stay bounded.
/// Reports are not worth stopping the game for: one that cannot be written is dropped.
void Append(const ServiceEvent& event) {
    std::string path = Files::DataPath("events.jsonl");
    if (path.empty()) return;

    using Json = nlohmann::ordered_json;
    // The ordered type keeps the parameters in the order given. If a key comes twice, the later
    // value takes the place of the earlier.
    Json params = Json::object();
    for (const auto& [key, value] : event.params)
        params[key] = std::visit([](const auto& held) { return Json(held); }, value);
    Json line{
        {"time", Clock::Now().Format("%F %T")}, {"service", event.service}, {"name", event.name}, {"params", params}};

    std::error_code error;
    // The error form does not throw: if the file does not exist yet, the error is set and the
    // renaming is skipped.
    auto size = std::filesystem::file_size(path, error);
    // Compares signed with unsigned without a wrong conversion. The size is checked before
    // writing, so the last line may pass the limit: with 1000 allowed and 990 used, a line of 50
    // bytes gives 1040, and the next event starts a new file.
    if (!error && std::cmp_greater_equal(size, Settings::GetInt("analytics.maxFileBytes")))
        std::filesystem::rename(path, Files::DataPath("events.old.jsonl"), error);
    // Text that is not valid UTF-8 gets replacement characters, since dump would otherwise throw.
    // The temporary stream closes at the end of the statement, so the line is written out at once.
    std::ofstream(path, std::ios::app) << line.dump(-1, ' ', false, Json::error_handler_t::replace) << '\n';
}

void Report(const ServiceEvent& event) {
    Append(event);
    Record(event);
}

class LocalReporting final : public IAnalyticsService, public IAttribution, public ICrashLog {
    void CheckDependencies(Callback<bool> done) override {
        CallLater(done, Settings::GetBool("analytics.available", true));
    }
    void SetCollectionEnabled(bool enabled) override { isCollecting = enabled; }
    void SetSessionTimeout(int seconds) override {
        // Goes to the file alone and not to the journal, even while collection is off.
        Append({"analytics", "session_timeout", {{"seconds", std::int64_t(seconds)}}});
    }
    void LogEvent(const std::string& name, const EventParams& params) override {
        if (isCollecting) Report({"analytics", name, params});
    }
    void SetUserProperty(const std::string& key, const std::string& value) override {
        // Passes through LogEvent so that the collection switch applies here too.
        LogEvent("user_property", {{key, value}});
    }
    std::string AppInstanceId() const override { return Settings::GetString("analytics.appInstanceId"); }

    std::string DeviceId() const override { return Settings::GetString("analytics.deviceId"); }
    void SendEvent(const std::string& name, const EventParams& values) override {
        Report({"attribution", name, values});
    }

    void LogAdRevenue(const std::string& network, Mediator mediator, double amount, const std::string& currency,
                      const EventParams& values) override {
        const char* through = mediator == Mediator::Mediation ? "mediation" : "second_network";
        EventParams params{{"network", network}, {"mediator", through}, {"amount", amount}, {"currency", currency}};
        // The caller's values come last, so one named "currency" would replace the argument in the
        // file, while the event in the journal carries both.
        params.insert(params.end(), values.begin(), values.end());
        Report({"attribution", "ad_revenue", params});
    }

    void Log(const std::string& line) override { Report({"crash", "log", {{"text", line}}}); }
    void RecordException(const std::string& what) override { Report({"crash", "exception", {{"text", what}}}); }

    bool isCollecting = true;
};

}  // namespace

void ProvideLocalReporting() {
    // One object fills the three slots, so they share its state.
    auto reporting = std::make_shared<LocalReporting>();
    Provide<IAnalyticsService>(reporting);
    Provide<IAttribution>(reporting);
    Provide<ICrashLog>(reporting);
}

}  // namespace Platform
