#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

/// The wallet. It keeps no balance of its own: every change is stored at once and announced through
/// PlayerDataManager::actionUITop. A negative amount spends, and it is up to the spender to check the balance.
class Profile {
public:
    static constexpr std::int64_t GoldMax = 1'000'000'000'000'000;
    static constexpr int GemMax = 2'000'000'000;

    /// `balance` and `amount` together, never above `cap` and never wrapped round.
    template <class Number> static Number CappedSum(Number balance, Number amount, Number cap) {
        Number sum;
        if (__builtin_add_overflow(balance, amount, &sum)) return amount > 0 ? cap : std::numeric_limits<Number>::min();
        return std::min(sum, cap);
    }

    std::int64_t GetGold() const;
    /// Up to the cap; a gain counts toward the coin quest.
    void AddGold(std::int64_t goldBonus);
    /// With no cap and no quest.
    void SetGold(std::int64_t gold);

    int GetGem() const;
    /// Up to the cap; a gain rises from the top bar and counts toward the gem quest.
    void AddGem(int gemBonus);
    void SetGem(int gems);

    std::string GetMoney() const;
    /// Takes the new total, as a big number.
    void AddMoney(const std::string& total);

    int GetKey() const;
    void AddKey(int amount);
};
