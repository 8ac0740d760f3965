#pragma once

#include "engine/base/Clock.h"
#include "engine/base/Event.h"

/// Tuning values that are fetched, and then activated; active ones stay so in later runs.
class IRemoteConfig {
public:
    struct FetchResult {
        enum class Status { Success, Canceled, Throttled, Failed, Pending };

        Status status = Status::Pending;
        Engine::DateTime time;  ///< Of the fetch, or of the end of the throttling.
    };

    virtual ~IRemoteConfig() = default;
    /// Makes the service ready, with no defaults of its own.
    virtual void SetEmptyDefaults(Engine::Callback<> done) = 0;
    /// Values younger than `cacheSeconds` are not asked for again.
    virtual void Fetch(double cacheSeconds, Engine::Callback<const FetchResult&> done) = 0;
    virtual void Activate(Engine::Callback<> done) = 0;
    virtual std::optional<std::string> ActiveValue(const std::string& key) const = 0;
};
