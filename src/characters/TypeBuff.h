#pragma once

#include <array>
#include <string_view>

/// What a reward bubble or a booster grants.
enum class TypeBuff { x2_coin, x2_speed, x2_exp, auto_tap, shield_slap, big_slap, healt_slap, ruby, coin };

/// The name as it appears in ad placements.
constexpr std::string_view NameOf(TypeBuff buff) {
    constexpr std::array<std::string_view, 9> Names{"x2_coin",  "x2_speed",   "x2_exp", "auto_tap", "shield_slap",
                                                    "big_slap", "healt_slap", "ruby",   "coin"};
    return Names.at(std::size_t(buff));
}
