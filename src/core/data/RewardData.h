#pragma once

#include "core/data/Types.h"
#include "engine/render/Texture.h"

#include <map>

// The tables of prizes and shops.

struct DataMuscleUp;

struct RewardEndGame {
    TypeEquipment Type = TypeEquipment::Skin;
    int Id = 0;
    int NumberWin = 0;
    int NumberCoinReplace = 0;  ///< Paid instead when the item is already owned.
};

struct DataRewardEndGame {
    std::vector<RewardEndGame> Datas;
};

/// Where the reward popup was opened from.
enum class TypeDialogReward { LUCKY_WHEEL, END_GAME };

enum class TypeGift { GOLD, MINI_CEW, X5_GOLD, REMOVE_ADS, HAT, SKIN, PET };

struct DataRewardLuckyWheel {
    TypeGift Type = TypeGift::GOLD;
    int IdType = 0;
    int Amount = 0;
    int NumberCoinReplace = 0;
};

struct DataLuckyWheel {
    int NumberSpinDaily = 0;
    std::vector<DataRewardLuckyWheel> ListDataRewrds;  ///< The wheel's segments.
    std::vector<RewardEndGame> ListDataReceiveFrees;   ///< Earned by video spins.

    /// A random segment.
    int GetIdLuckyWheel() const;
};

struct ItemLuckyGacha {
    int _id = 0;
    TypeEquipment _typeEquipment = TypeEquipment::Coin;
    Engine::Sprite _icon;
    bool _isVip = false;
    float _ratio = 0;  ///< Its weight in the draw.
    int _reward = 0;
};

struct DataLuckyGacha {
    std::vector<ItemLuckyGacha> itemLuckyGachas;

    /// A weighted draw; nothing only when no row has any weight.
    std::optional<ItemLuckyGacha> GetItemLuckyGacha() const;
    /// The position of the row with this id, or 0.
    int GetIndex(int id) const;
    /// For tuning: numbers the rows, logs their total weight and shuffles them.
    void Init();
};

enum class TypeUnlockSkin { NONE = 0, SPIN = 2, COIN = 4, VIDEO = 8 };

struct DataShop {
    int id = 0;
    TypeUnlockSkin typeUnlockSkin = TypeUnlockSkin::NONE;
    Engine::Sprite icon;
    std::int64_t coin = 0;
    int reward = 0;
};

struct DataShopSkin {
    std::map<TypeEquipment, std::vector<DataShop>> dataShop;
    std::shared_ptr<const DataMuscleUp> dataTexture;

    /// Throws for a kind that is not sold.
    const std::vector<DataShop>& GetDataShop(TypeEquipment type) const;
    /// For tuning: shuffles the hats and numbers them anew.
    void Shuff();
};

struct DataShopGacha {
    std::map<TypeEquipment, std::vector<DataShop>> dataShop;

    const std::vector<DataShop>& GetDataShop(TypeEquipment type) const { return dataShop.at(type); }
};

struct ItemShop {
    int _id = 0;
    std::string _name;
    TypeEquipment _typeEquipment = TypeEquipment::Gem;
    Engine::Sprite _icon;
    bool _isVideo = false;
    int _price = 0;
    int _reward = 0;
};

struct DataShopItem {
    std::vector<ItemShop> ItemShops;
};

enum class TypeReward { Coin, Muscle, Gems };

struct ItemReward {
    int maxNumber = 50;
    std::string nameMission;
    ::TypeReward TypeReward = ::TypeReward::Coin;
    int reward = 0;
};

struct Missions {
    std::string nameMissions;
    std::vector<ItemReward> itemRewards;
};

struct MissionComplete {
    int id = 0;
    bool isDone = false;
    int numberComplete = 0;
    int indexReward = 0;
};

struct DataMissions {
    std::vector<Engine::Sprite> icons;
    std::vector<Missions> missions;

    void Shuffe();
};
