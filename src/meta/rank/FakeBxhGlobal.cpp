/*
 * Makes a leaderboard from invented names and saved ranks. ShowBxh letters the rows saved at the
 * last showing, then draws how far up the next board lies and saves that one at once, before
 * Recycle begins to change the ranks it is worked out from.
 */
#include "meta/rank/FakeBxhGlobal.h"

#include "core/base/Helper.h"
#include "core/save/PlayerDataManager.h"
#include "core/utility/NameGenerator.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"

#include <algorithm>

using namespace Engine;
using DataBxh = FakeBxhGlobal::DataBxh;

namespace {

/// Empty unless all of it is rows of "rank|name?".
std::vector<DataBxh> ParseBoard(std::string_view text) {
    std::vector<DataBxh> board;
    while (!text.empty()) {
        const std::size_t bar = text.find('|');
        const std::size_t end = text.find('?');
        const auto rank = Helper::ParseNumber<int>(text.substr(0, bar));
        // One bad row discards the whole board. A row without a bar fails too, as npos is greater
        // than any position.
        if (end == text.npos || bar > end || !rank || *rank < 1) return {};
        board.push_back({*rank, std::string(text.substr(bar + 1, end - bar - 1))});
        text.remove_prefix(end + 1);
    }
    return board;
}

std::string RankText(int rank) { return fmt::format("#{}", std::max(rank, 1)); }

void Letter(const FakeBxhGlobal::Row& row) {
    row.textStt->text = RankText(row.data.stt);
    row.textName->text = row.data.name;
}

}  // namespace

void FakeBxhGlobal::ShowBxh() {
    LoadRows();
    std::ranges::for_each(rows, Letter);
    sttYou->text = RankText(PlayerDataManager::GetDataSttYou());
    nameYou->text = PlayerDataManager::GetDataNameYou();

    const int stride = Random::Range(50, 300);
    countRank = stride * Random::Range(2, 5);
    StoreNextBoard();
}

void FakeBxhGlobal::LoadRows() {
    const auto stored = ParseBoard(PlayerDataManager::GetDataRank().value_or(""));
    // A saved board of another length is ignored as a whole: the rows keep their ranks and get new
    // names.
    for (std::size_t i = 0; i < rows.size(); ++i)
        rows[i].data = stored.size() == rows.size() ? stored[i] : DataBxh{rows[i].data.stt, NameGenerator::GetName()};
}

void FakeBxhGlobal::StoreNextBoard() const {
    std::string board;
    // With 5000 in the bottom row and a countRank of 300, the saved ranks are 4700, 4699, 4698 and
    // so on, held at 1.
    for (int i = 0; i < std::ssize(rows); ++i)
        board += fmt::format("{}|{}?", std::max(rows.front().data.stt - countRank - i, 1), NameGenerator::GetName());
    PlayerDataManager::SetDataRank(board);
}

// Needs at least one row. Ranks 105, 104, 103 become 104, 103, 102: the bottom row's widgets are
// reused, and the rotation keeps the vector in order from the bottom up.
void FakeBxhGlobal::Recycle() {
    rows.front().data = {std::max(rows.back().data.stt - 1, 1), NameGenerator::GetName()};
    Letter(rows.front());
    std::ranges::rotate(rows, rows.begin() + 1);
}
