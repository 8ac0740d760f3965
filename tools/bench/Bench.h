#pragma once

#include "drive/Driver.h"

namespace Bench {

using Save = Engine::PrefStore::Values;

/// One row of the benchmark. Define it as a constant in any file of this folder.
struct Scenario {
    using Script = void (*)(Drive::Driver& game);

    /// Both scripts start where the one before ended, the first in the hub. `play` should last about ten seconds
    /// and is what the averages describe; the longest frame and the memory cover `reach` too.
    Scenario(std::string name, Save save, Script reach, Script play);

    static std::vector<const Scenario*>& All();

    std::string name;
    Save save;
    Script reach;
    Script play;
};

/// A player with the gym tutorial behind him, at a level counted from 1, and this much experience short of the next.
Save Veteran(int level, Save more = {}, int experienceLacking = 100000);

}  // namespace Bench
