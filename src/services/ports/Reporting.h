#pragma once

#include "engine/base/Event.h"

#include <cstdint>
#include <string>
#include <variant>

/// Named values, in order.
using EventParams = std::vector<std::pair<std::string, std::variant<std::string, std::int64_t, double, bool>>>;

class IAnalyticsService {
public:
    virtual ~IAnalyticsService() = default;
    /// Answers whether the service can run on this device.
    virtual void CheckDependencies(Engine::Callback<bool> done) = 0;
    virtual void SetCollectionEnabled(bool enabled) = 0;
    virtual void SetSessionTimeout(int seconds) = 0;
    virtual void LogEvent(const std::string& name, const EventParams& params) = 0;
    virtual void SetUserProperty(const std::string& key, const std::string& value) = 0;
    virtual std::string AppInstanceId() const = 0;
};

/// Tells which campaign brought a player, and what he earns it.
class IAttribution {
public:
    /// Which of the two ad services an impression came through.
    enum class Mediator { Mediation, SecondNetwork };

    virtual ~IAttribution() = default;
    virtual std::string DeviceId() const = 0;
    virtual void SendEvent(const std::string& name, const EventParams& values) = 0;
    virtual void LogAdRevenue(const std::string& network, Mediator mediator, double amount, const std::string& currency,
                              const EventParams& values) = 0;
};

class ICrashLog {
public:
    virtual ~ICrashLog() = default;
    virtual void Log(const std::string& line) = 0;
    virtual void RecordException(const std::string& what) = 0;
};
