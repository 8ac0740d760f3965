#pragma once

#include "engine/base/Event.h"

#include <string>
#include <variant>
#include <vector>

namespace Platform {

/// Something that a local service was asked to do.
struct ServiceEvent {
    using Value = std::variant<std::string, std::int64_t, double, bool>;

    std::string service;  ///< "analytics", "attribution", "ads", "notifications", "vibrator", "link" or "sound".
    std::string name;
    std::vector<std::pair<std::string, Value>> params;
};

/// Every local service reports here, so that one listener can watch them all. Get it with Engine::PerRun.
struct ServiceJournal {
    Engine::Event<const ServiceEvent&> recorded;
};

}  // namespace Platform
