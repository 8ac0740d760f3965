/*
 * Turns times and saved dates into text and back, and tells when a saved day is over.
 */
#include "core/base/Helper.h"

#include "engine/base/Random.h"

#include <fmt/core.h>

using namespace Engine;

namespace Helper {

// Shared by writing and reading, so that a saved date can be parsed again.
constexpr auto DatePattern = "%m/%d/%Y %H:%M:%S";

std::string FormatTime(int minute, int second, bool isSpaceSpecial) {
    return isSpaceSpecial ? fmt::format("{:02}M {:02}S", minute, second) : fmt::format("{:02}:{:02}", minute, second);
}

std::string FormatCooldown(float seconds) {
    // Rounding to milliseconds comes before the cut, so 59.9996 shows as "01:00" while 59.9 shows
    // as "00:59".
    const int whole = RoundToInt(seconds * 1000) / 1000;
    return fmt::format("0{}:{:02}", whole / 60, whole % 60);
}

std::string FormatDate(DateTime date) { return date.Format(DatePattern); }

std::optional<DateTime> ParseDate(const std::string& text) { return DateTime::Parse(text, DatePattern); }

bool CheckNewDay(const std::string& stringTimeCheck) {
    auto date = ParseDate(stringTimeCheck);
    // Counted from the saved day's midnight, so a date saved at 23:00 is over one hour later.
    return !date || Clock::Now() - date->Midnight() >= DateTime::SecondsPerDay;
}

int GetRandomGoldReward() { return Random::Range(100, 250); }

}  // namespace Helper
