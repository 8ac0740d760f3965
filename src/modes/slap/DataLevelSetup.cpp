/*
 * Keeps the slap ladder and the player's place on it in step with the saved data. The place is
 * stored only as isUnlock marks, on his rank and on his next opponent in it. Init reads them back
 * into STATE and ID_STATE, Win moves those two on, and SaveDataInfo turns them into marks again
 * before it writes the ladder.
 */
#include "modes/slap/DataLevelSetup.h"

#include "characters/Surroundings.h"
#include "core/base/VarnelExtensions.h"
#include "core/utility/NameGenerator.h"
#include "modes/slap/UiStateSlap.h"

#include <algorithm>

namespace {

constexpr int PerRank = DataLevelSetup::OpponentsPerRank;

std::vector<InfoState>& Ladder() { return Manager().dataInfoLevel->InfoStates; }
const std::vector<InfoLevel>& Rows() { return Manager().dataInfoLevel->GetInfoLevels(TypeMode::Slap); }
int RankCount() { return int(Rows().size()) / PerRank; }

// Each position fixes its numbers: rank 3 must have badge 1 and opponents 12 to 15.
bool FitsTable(const std::vector<InfoState>& ladder) {
    if (std::ssize(ladder) != RankCount()) return false;
    for (int i = 0; i < RankCount(); ++i) {
        const InfoState& rank = ladder[i];
        if (rank.indexUnlock != i || rank.idRank != i / DataLevelSetup::RanksPerBadge) return false;
        if (std::ssize(rank.infoOpponents) != PerRank) return false;
        for (int j = 0; j < PerRank; ++j)
            if (rank.infoOpponents[j].id != j + PerRank * i) return false;
    }
    return true;
}

// Gives the list's size when nothing is marked, which FindPlace takes as having no place.
template <class Entry> int FirstUnlocked(const std::vector<Entry>& entries) {
    return int(std::ranges::find_if(entries, &Entry::isUnlock) - entries.begin());
}

// Clears the marks before the current one; those after it are left as they are.
template <class Entry> void UnlockUpTo(std::vector<Entry>& entries, int current) {
    for (int i = 0; i <= current; ++i) entries[i].isUnlock = i == current;
}

}  // namespace

void DataLevelSetup::Init() {
    Ladder() = PlayerDataManager::GetDataInfoOpponent().value_or(std::vector<InfoState>());
    if (!FitsTable(Ladder()) || !FindPlace()) CreateNewData();
}

bool DataLevelSetup::FindPlace() {
    STATE = FirstUnlocked(Ladder());
    if (STATE == RankCount()) return false;
    ID_STATE = FirstUnlocked(Ladder()[STATE].infoOpponents);
    return ID_STATE < PerRank;
}

void DataLevelSetup::CreateNewData() {
    using VarnelExtensions::GetRandomAndRemove;
    Ladder().clear();
    for (int i = 0; i < RankCount(); ++i) {
        // Fresh copies for each rank: a drawn name or look is gone for the rest of this rank but
        // can return in the next.
        auto names = NameGenerator::ListClone();
        auto looks = Manager().DataOpponent->opponents;
        InfoState& rank = Ladder().emplace_back(InfoState{.indexUnlock = i, .idRank = i / RanksPerBadge});
        for (int j = 0; j < PerRank; ++j)
            rank.infoOpponents.push_back(
                {.name = GetRandomAndRemove(names), .id = j + PerRank * i, .idObj = GetRandomAndRemove(looks).id});
    }
    STATE = ID_STATE = 0;
    SaveDataInfo();
}

void DataLevelSetup::SaveDataInfo() const {
    UnlockUpTo(Ladder(), STATE);
    UnlockUpTo(Ladder()[STATE].infoOpponents, ID_STATE);
    PlayerDataManager::SetDataInfoOpponent(Ladder());
}

void DataLevelSetup::Win() {
    // Counts opponents across all ranks: rank 1, opponent 3 gives 4 + 3 + 1 = 8, which is rank 2,
    // opponent 0.
    const int next = STATE * PerRank + ID_STATE + 1;
    if (next == RankCount() * PerRank) {
        PlayerDataManager::SetDataModeSlap(1);
        return Screens().UiStateSlap->SetMaxState();
    }
    STATE = next / PerRank;
    ID_STATE = next % PerRank;
    SaveDataInfo();
}

// An opponent's id is also his row in the slap table.
const InfoLevel& DataLevelSetup::Rung(int index) const { return Rows().at(Ladder()[STATE].infoOpponents.at(index).id); }
