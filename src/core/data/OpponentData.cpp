/*
 * Fills in the health and attack of a range of slap levels, each from the level before it.
 */
#include "core/data/OpponentData.h"

void DataLevel::SetData() {
    constexpr int First = 20, Last = 29;
    struct Growth {
        float hpFactor;
        float hpPerAttack;
    };
    constexpr Growth Ordinary{1.25f, 2.5f}, Bonus{1.8f, 5};

    auto& levels = infoLevels.at(TypeMode::Slap);
    // Must run upwards, since each level reads the health just written below it. From 100, an
    // ordinary level gets 125 health and 50 attack, a bonus one 180 and 36.
    for (int i = First; i <= Last; ++i) {
        InfoLevel& level = levels.at(i);
        Growth growth = level._TypeOpponent == TypeOpponent::Bonus ? Bonus : Ordinary;
        level._hp = int(float(levels[i - 1]._hp) * growth.hpFactor);
        level._atk = int(float(level._hp) / growth.hpPerAttack);
    }
}
