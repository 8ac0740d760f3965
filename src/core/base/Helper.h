#pragma once

#include "engine/base/Clock.h"

#include <charconv>

/// Shared names, and the text forms of times and numbers.
namespace Helper {

// Ad placements.
inline constexpr auto inter_end_game_lose = "inter_end_game_lose";
inline constexpr auto inter_end_game_win = "inter_end_game_win";
inline constexpr auto video_reward_end_game = "video_reward_end_game";
inline constexpr auto video_reward_chest_key = "video_reward_chest_key";
inline constexpr auto video_reward_lucky_wheel = "video_reward_lucky_wheel";
inline constexpr auto video_reward_revive = "video_reward_revive";
inline constexpr auto video_reward_gift_box = "video_reward_gift_box";
inline constexpr auto video_shop_general = "video_shop_{0}";
inline constexpr auto video_reward_x3_gold_end_game = "video_x3_gold_end_game";
inline constexpr auto ADS_BUBBLE = "ads_bubble_";

// The lifting upgrades.
inline constexpr auto UpgradeSpeed = "lifting_speed";
inline constexpr auto UpgradeAir = "air";
inline constexpr auto UpgradeMaxsizeBalloon = "max_size_balloon";

/// "05:07", or "05M 07S".
std::string FormatTime(int minute, int second, bool isSpaceSpecial = false);
/// A cooldown as its button shows it, "0M:SS", the seconds cut to whole ones.
std::string FormatCooldown(float seconds);

// A date as it is saved: "03/01/2026 12:00:00".
std::string FormatDate(Engine::DateTime date);
std::optional<Engine::DateTime> ParseDate(const std::string& text);
/// Whether the day of this saved date is over; true also for a text that is no date.
bool CheckNewDay(const std::string& stringTimeCheck);

/// Nothing unless the whole text is a number that fits.
template <class Number> std::optional<Number> ParseNumber(std::string_view text) {
    Number value{};
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

int GetRandomGoldReward();

}  // namespace Helper
