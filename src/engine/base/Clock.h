#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace Engine {

/// A moment on the device's local calendar.
struct DateTime {
    static constexpr double SecondsPerDay = 86400;

    double seconds = 0;  ///< Since the local midnight that began 1970.

    struct Fields {
        int year = 1970;
        int month = 1;
        int day = 1;
        int hour = 0;
        int minute = 0;
        int second = 0;
    };

    /// Nothing for a date or time that does not exist.
    static std::optional<DateTime> From(const Fields& fields);
    /// `pattern` is as for strftime; the whole text must match.
    static std::optional<DateTime> Parse(const std::string& text, const char* pattern);
    std::string Format(const char* pattern) const;
    Fields Split() const;
    DateTime Midnight() const;

    DateTime operator+(double later) const { return {seconds + later}; }
    double operator-(DateTime earlier) const { return seconds - earlier.seconds; }
    auto operator<=>(const DateTime&) const = default;
};

/// The wall clock, injected into the World.
namespace Clock {

DateTime Now();
/// With no source, the clock starts at a fixed date and moves with the steps.
void SetSource(std::function<DateTime()> source);

}  // namespace Clock

}  // namespace Engine
