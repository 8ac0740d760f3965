/*
 * Looks up the upgrade levels of a gym machine, and has two tuning aids that total the attack
 * gains and copy equipment speeds.
 */
#include "core/data/GymData.h"

#include "engine/base/Log.h"

#include <ranges>

// Any other id falls through to the treadmill's table, where at() throws if it has no entry.
const std::vector<LevelUpgrade>& DataUpgrade::GetLevelUpgrades(GameActionId machine) const {
    switch (machine) {
    case GameActionId::Gym_Dumbbell: return gymHandUpgrades.at(machine);
    case GameActionId::Gym_Barbell: return gymBoxingUpgrades.at(machine);
    default: return gymRunUpgrades.at(machine);
    }
}

int DataUpgrade::SumATK() const {
    constexpr int LevelsCounted = 100;
    int sum = 0;
    // A list shorter than the limit is summed whole.
    for (auto machine : {GameActionId::Gym_Dumbbell, GameActionId::Gym_Barbell, GameActionId::Gym_Treadmill})
        for (const LevelUpgrade& level : GetLevelUpgrades(machine) | std::views::take(LevelsCounted))
            sum += level.atkUp;
    Engine::Log::Info(std::to_string(sum));
    return sum;
}

void DataItem::Set() {
    // The other two lists must be at least as long as the weights, or at() throws partway with the
    // earlier rows already changed.
    for (std::size_t i = 0; i < dataItemWeights.size(); ++i)
        dataPunchingBags.at(i).speed = dataTreadmills.at(i).speed = dataItemWeights[i].speed;
}
