/*
 * Compares the player's level with each mode's threshold through one table of member pointers, so
 * the flags, the signs and the announcement all read the same rows. CheckLevelUnlock rewrites
 * flags and signs from the level it is given, while ModeUnlockedAt changes nothing and returns the
 * first row that fits.
 */
#include "meta/lobby/CheckUnlock.h"

#include "engine/ui/Label.h"

#include <fmt/core.h>

using namespace Engine;

namespace {

using C = CheckUnlock;

struct Mode {
    TypeMode mode;
    int C::*level;
    bool C::*isUnlocked;
    Ref<Label> C::*label;
    const char* name;
};

/// Of two that open together, the earlier is announced.
constexpr Mode Modes[] = {
    {TypeMode::Balloon, &C::LevelUnlockBalloonRace, &C::IsUnlockBalloonRace, &C::txtBalloonRace, "Balloon Race"},
    {TypeMode::Boxing, &C::LevelUnlockBoxing, &C::IsUnlockBoxing, &C::txtBoxing, "Boxing Battle"},
    {TypeMode::Kick_Champion, &C::LevelUnlockKickChampion, &C::IsUnlockKickChampion, &C::txtKickChampion,
     "Kick Champion"},
    {TypeMode::Punching_Champion, &C::LevelUnlockPunchingChampion, &C::IsUnlockPunchingChampion,
     &C::txtPunchingChampion, "Punching Champion"},
    {TypeMode::Run, &C::LevelUnlockRunning, &C::IsUnlockRunning, &C::txtRunning, "Racing"},
    {TypeMode::Sumo, &C::LevelUnlockSumo, &C::IsUnlockSumo, &C::txtSumo, "Sumo Battle"},
    {TypeMode::Slap, &C::LevelUnlockSlap, &C::IsUnlockSlap, &C::txtSlap, "Slap Battle"},
};

}  // namespace

void CheckUnlock::CheckLevelUnlock(int level) {
    for (const Mode& row : Modes) {
        // A threshold of 5 opens at level 4, since 4 + 1 >= 5. The flag is assigned anew on each
        // call, so a lower level closes the mode again.
        const bool isUnlocked = this->*row.isUnlocked = level + 1 >= this->*row.level;
        if (auto label = this->*row.label)
            label->text = isUnlocked ? row.name : fmt::format("Unlock Lvl. {}", this->*row.level);
    }
}

// Tests equality, so a threshold of 5 is found at level 4 and not at level 5.
TypeMode CheckUnlock::ModeUnlockedAt(int level) const {
    // The slap host is never announced.
    for (const Mode& row : Modes)
        if (row.mode != TypeMode::Slap && this->*row.level == level + 1) return row.mode;
    return TypeMode::Lobby;
}
