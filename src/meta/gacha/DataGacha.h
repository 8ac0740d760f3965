#pragma once

#include "core/save/SaveData.h"
#include "engine/render/Texture.h"

/// The tiers, which the screens call legendary, rare and common.
enum class TypeGacha { VIP, MEDIUM, NORMAL, NONE };

/// A pet or a pair of wings.
struct ItemGacha {
    Engine::Sprite icon;
    ::TypeGacha TypeGacha = ::TypeGacha::NORMAL;
    std::string name;
    int id = 0;  ///< Its position in its list.
    Engine::Template obj;
    std::vector<OptionParam> options;  ///< One for a common item, two for a rare one and three for a legendary one.
    int level = 0;                     ///< The stars and copies that it is first won with.
    int number = 0;
};

/// The catalogue that the keepers draw from. Every tier has a pet and a pair of wings.
struct DataGacha {
    static constexpr int MaxStars = 5;
    static constexpr int CopiesPerStar = 5;

    std::vector<ItemGacha> itemGachaPets, itemGachaWings;

    /// The pets for `Pet`, and the wings for any other kind.
    const std::vector<ItemGacha>& Items(TypeEquipment type) const {
        return type == TypeEquipment::Pet ? itemGachaPets : itemGachaWings;
    }
    /// A random item of a tier; null for a kind or a tier that has none.
    const ItemGacha* GetGacha(TypeEquipment type, TypeGacha typeGacha) const;
    /// All the items of these tiers, shuffled.
    std::vector<const ItemGacha*> GetListItem(TypeEquipment type, const std::vector<TypeGacha>& typeGachas) const;
    TypeGacha GetTypeGacha(TypeEquipment type, int id) const;
    /// Null for -1, or any other index outside the list.
    const ItemGacha* GetItemIndex(TypeEquipment type, int index) const;
    /// The bonus without its stars; 0 for an item that has no such bonus, and for no item.
    float GetParamItem(TypeEquipment type, int index, TypeOption typeOption) const;

    /// For tuning: draws anew the extra bonus of every rare and legendary pet.
    void setup();
};

/// One thing for each tier, in the order common, rare, legendary.
template <class T> const T& ForTier(const std::array<T, 3>& things, TypeGacha tier) {
    return things.at(int(TypeGacha::NORMAL) - int(tier));
}
