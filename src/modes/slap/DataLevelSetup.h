#pragma once

#include "engine/scene/Component.h"

struct InfoLevel;

/// The player's place on the slap ladder: ranks of four opponents, with a new badge every two ranks.
class DataLevelSetup final : public Engine::Component {
public:
    static constexpr int OpponentsPerRank = 4;
    static constexpr int RanksPerBadge = 2;

    int STATE = 0;     ///< His rank.
    int ID_STATE = 0;  ///< His next opponent in it.

    /// Loads the ladder, or builds a new one in place of any that is missing or does not fit the table.
    void Init();
    /// Moves on to the next opponent; after the last, the league is finished for good.
    void Win();

    /// One of the opponents of his rank.
    const InfoLevel& Rung(int index) const;
    int Badge() const { return STATE / RanksPerBadge; }

private:
    /// False when the ladder marks no opponent as the next.
    bool FindPlace();
    void CreateNewData();
    void SaveDataInfo() const;
};
