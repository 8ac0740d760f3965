/*
 * Copies the live ranking onto the end board, lifts the player into third place once if he needs
 * it, and draws up to three leaders with the player's own row below them. Init arms that lift and
 * SetBxh spends it. The copied rows stay in dataRacings, where IsInTop looks for the player.
 */
#include "modes/race/BxhEndGame.h"

#include <algorithm>

#include "engine/ui/Label.h"
#include "openmap/balloon/BalloonRules.h"
#include "openmap/balloon/CharacterRacing.h"
#include "openmap/balloon/UiRank.h"

using namespace Engine;

namespace {

constexpr int Winners = 3;

}  // namespace

void BxhEndGame::Init() { isWin = BalloonRules::IsGuided(); }

void BxhEndGame::Clear() {
    dataRacings.clear();
    for (auto row : images) {
        row->sprite = bar[0];
        row->SetActive(false);
    }
    obj->SetActive(false);
}

void BxhEndGame::AddName(const std::string& name, const std::string& distance, bool isPlayer) {
    if (dataRacings.size() >= images.size()) return;
    txtName[dataRacings.size()]->text = name;
    dataRacings.push_back({name, distance, isPlayer});
}

void BxhEndGame::SetBxh() {
    dataRacings.clear();
    for (const Bxh& row : UiRank->bxhs)
        dataRacings.push_back({row.characterRacing->_name, row.characterRacing->distanceString, row.isPlayer});

    // The lift is spent on the first call, needed or not. Names and player marks change places but
    // distances stay, so that column keeps its order: a player at index 4 moves to index 2 with
    // the third racer's distance, and no fourth row is drawn.
    if (std::exchange(isWin, false) && PlayersPlace() >= Winners) {
        DataRacing &player = dataRacings.at(PlayersPlace()), &third = dataRacings[Winners - 1];
        std::swap(player.name, third.name);
        std::swap(player.isPlayer, third.isPlayer);
    }

    for (int row = 0; row < std::min(Winners, int(dataRacings.size())); ++row) Draw(row, dataRacings[row]);
    if (PlayersPlace() >= Winners) Draw(Winners, dataRacings.at(PlayersPlace()));
    obj->SetActive(true);
}

void BxhEndGame::Draw(int row, const DataRacing& racer) {
    const int look = racer.isPlayer ? 0 : 1;
    txtName[row]->text = racer.name;
    txtDistance[row]->text = racer.distance;
    txtDistance[row]->color = colors[look];
    images[row]->sprite = bar[look];
    images[row]->SetActive(true);
}

// Gives the number of rows when none is the player's, which IsInTop counts as not won.
int BxhEndGame::PlayersPlace() const {
    return int(std::ranges::find_if(dataRacings, &DataRacing::isPlayer) - dataRacings.begin());
}

bool BxhEndGame::IsInTop() const {
    const int racers = int(dataRacings.size());
    return PlayersPlace() < (racers == 2 ? 1 : std::min(Winners, racers));
}
