/*
 * Converts between seconds on the local calendar, calendar fields and text, and supplies the
 * current moment. Splitting and formatting go through gmtime_r, so no time zone is applied. Parse
 * ends in From, so text meets the same range checks as fields. Now asks the source kept for the
 * run, or else counts on from a fixed date.
 */
#include "engine/base/Clock.h"

#include "engine/base/Run.h"
#include "engine/base/Time.h"

#include <chrono>
#include <cmath>
#include <ctime>

namespace Engine {

namespace {

constexpr int TmFirstYear = 1900;

struct ClockSource {
    std::function<DateTime()> now;
};

// A DateTime is already local, so it is split as if it were universal time.
std::tm ToTm(DateTime moment) {
    // Floor, not truncation, keeps moments before 1970 in the right second: -0.5 becomes -1, which
    // is 23:59:59 on 31 December 1969.
    const auto whole = std::time_t(std::floor(moment.seconds));
    std::tm parts{};
    gmtime_r(&whole, &parts);
    return parts;
}

DateTime::Fields ToFields(const std::tm& t) {
    return {t.tm_year + TmFirstYear, t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec};
}

}  // namespace

std::optional<DateTime> DateTime::From(const Fields& f) {
    using namespace std::chrono;
    const auto within = [](int value, int low, int high) { return value >= low && value <= high; };
    const year_month_day date{year(f.year), month(unsigned(f.month)), day(unsigned(f.day))};
    // The raw ints are tested because chrono's month and day hold only small values, so a large
    // int could wrap into a valid one. ok() then rejects days that the month lacks, such as 30
    // February.
    if (!within(f.year, 1, 9999) || !within(f.month, 1, 12) || !within(f.day, 1, 31) || !date.ok()) return {};
    if (!within(f.hour, 0, 23) || !within(f.minute, 0, 59) || !within(f.second, 0, 59)) return {};
    const auto days = double(sys_days(date).time_since_epoch().count());
    return DateTime{days * SecondsPerDay + f.hour * 3600 + f.minute * 60 + f.second};
}

std::optional<DateTime> DateTime::Parse(const std::string& text, const char* pattern) {
    // Fields that the pattern leaves out keep their 1970-01-01 00:00:00 values, so "08:30" read
    // with "%H:%M" gives 30600 seconds.
    std::tm parts = ToTm({});
    // strptime returns null on a mismatch and stops early when text is left over; neither equals
    // the end of the text.
    if (strptime(text.c_str(), pattern, &parts) != text.c_str() + text.size()) return {};
    return From(ToFields(parts));
}

std::string DateTime::Format(const char* pattern) const {
    const std::tm parts = ToTm(*this);
    char text[128];
    // strftime returns 0 when the result does not fit the buffer, which makes the string empty.
    return {text, std::strftime(text, sizeof text, pattern, &parts)};
}

DateTime::Fields DateTime::Split() const { return ToFields(ToTm(*this)); }

DateTime DateTime::Midnight() const { return {std::floor(seconds / SecondsPerDay) * SecondsPerDay}; }

DateTime Clock::Now() {
    const auto& source = PerRun<ClockSource>().now;
    // NOLINTNEXTLINE(bugprone-unchecked-optional-access): the first of March is always a date
    return source ? source() : *DateTime::From({2026, 3, 1, 12}) + Time::UnscaledNow();
}

void Clock::SetSource(std::function<DateTime()> source) { PerRun<ClockSource>().now = std::move(source); }

}  // namespace Engine
