#pragma once

#include "core/data/Types.h"
#include "engine/render/Texture.h"

#include <map>

// The tables of training: upgrades, equipment and growth.

class PrefabsController;

/// An upgrade of the lifting park, with one entry a level in each list.
struct UpgradeItem {
    std::vector<std::string> priceBuy;  ///< Big numbers.
    std::vector<float> valueShow;
    std::vector<float> value;
};

/// One level of a gym machine.
struct LevelUpgrade {
    int level = 0;
    int hpUp = 0;
    int atkUp = 0;
    std::int64_t gold = 0;  ///< Its price.
    int goldUp = 0;
};

struct DataUpgrade {
    using Levels = std::map<GameActionId, std::vector<LevelUpgrade>>;

    std::vector<UpgradeItem> upgradeItems;  ///< Lifting speed, air, maximum balloon size.
    Levels gymHandUpgrades;                 ///< Under Gym_Dumbbell.
    Levels gymBoxingUpgrades;               ///< Under Gym_Barbell.
    Levels gymRunUpgrades;                  ///< Under Gym_Treadmill.

    const std::vector<LevelUpgrade>& GetLevelUpgrades(GameActionId machine) const;
    const UpgradeItem& GetLiftingSpeed() const { return upgradeItems.at(0); }
    const UpgradeItem& GetXAir() const { return upgradeItems.at(1); }
    const UpgradeItem& GetMaxsizeBalloon() const { return upgradeItems.at(2); }
    int GetCountLiftingSpeed() const { return int(GetLiftingSpeed().priceBuy.size()); }
    int GetCountXAir() const { return int(GetXAir().priceBuy.size()); }
    int GetCountMaxSizeBalloon() const { return int(GetMaxsizeBalloon().priceBuy.size()); }
    /// For tuning: logs and returns the attack that the first hundred levels of all three machines give.
    int SumATK() const;
};

/// One piece of equipment of a gym machine.
struct DataItemWeight {
    int id = 0;
    int coin = 0;
    int gems = 0;  ///< Its price.
    float speed = 1;
    float speedShow = 1;
    Engine::Sprite icon;
    Engine::Template item;
    std::vector<Engine::Template> items;
    Engine::Vec3 posCam{0};
};

struct DataItem {
    std::vector<DataItemWeight> dataItemWeights;
    std::vector<DataItemWeight> dataPunchingBags;
    std::vector<DataItemWeight> dataTreadmills;
    Engine::Template objSlap;

    /// For tuning: gives the other two lists the speeds of `dataItemWeights`.
    void Set();
};

/// One level of the gym character.
struct DataHumanUp {
    Engine::Sprite _icon;
    int expLevel = 0;
    Engine::TemplateOf<PrefabsController> prefabsController;
};

struct DataOpponentBattle {
    int _level = 0;
    int _hp = 0;
    int _atk = 0;
    Engine::Sprite _icon;
    Engine::Template _modelOppent;
};

struct DataHuman {
    std::vector<Engine::TemplateOf<PrefabsController>> prefabsGirlGyms;
    std::vector<DataHumanUp> dataHumanUps;
    std::vector<DataOpponentBattle> dataOpponents;
    std::vector<Engine::TemplateOf<PrefabsController>> prefabsSpecials;
};

/// How many variants each move has.
struct DataMotion {
    int COUNT_IDLE_GYM = 1;
    int COUNT_IDLE_SLAP = 1;
    int COUNT_BOXING = 1;
    int COUNT_WIN = 1;
    int COUNT_LOSE = 1;
    int COUNT_HIT_BOXING = 1;
    int COUNT_HIT_NORMAL_SLAP = 1;
    int COUNT_HIT_MEGA_SLAP = 1;
    int COUNT_MEGA_SLAP = 1;
    int COUNT_NORMAL_SLAP = 1;
    int COUNT_SAD_SLAP = 1;
    int COUNT_HAPPY_SLAP = 1;
    int COUNT_PROVOCATION_SLAP = 1;
    int COUNT_FINISH_OFF = 1;
};
