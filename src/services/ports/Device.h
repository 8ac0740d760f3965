#pragma once

#include "engine/base/Event.h"

#include <cstdint>
#include <string>

// What the rules need of the device. Get each with Engine::Service. As in every port, a callback runs in a later
// step, never inside the call.

class IVibrator {
public:
    virtual ~IVibrator() = default;
    virtual void Vibrate(std::int64_t milliseconds) = 0;
    /// `pattern` is waits and pulses in turn; it repeats from index `repeat`, or not at all for -1.
    virtual void Vibrate(const std::vector<std::int64_t>& pattern, int repeat) = 0;
    virtual void Cancel() = 0;
};

class INetwork {
public:
    virtual ~INetwork() = default;
    virtual bool IsReachable() const = 0;
};

class ILinkOpener {
public:
    virtual ~ILinkOpener() = default;
    virtual void Open(const std::string& url) = 0;
};

class IInstalledApps {
public:
    virtual ~IInstalledApps() = default;
    /// False also when the device will not say.
    virtual bool CanLaunch(const std::string& packageId) const = 0;
};

/// Gets what went wrong, or the empty text.
using Completion = Engine::Callback<const std::string&>;

/// The store's in-app review.
class IReview {
public:
    virtual ~IReview() = default;
    virtual void RequestFlow(Completion done) = 0;
    virtual void LaunchFlow(Completion done) = 0;
};
