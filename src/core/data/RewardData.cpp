/*
 * Draws from the prize tables and reorders them. A draw works on a copy and leaves the rows as
 * they are, while the tuning methods renumber and shuffle them in place. A gacha id stays with its
 * item wherever the row ends up, whereas a hat's id is its position.
 */
#include "core/data/RewardData.h"

#include "core/base/VarnelExtensions.h"
#include "engine/base/Log.h"

#include <algorithm>

using namespace Engine;

namespace {

float TotalWeight(const std::vector<ItemLuckyGacha>& items) {
    float total = 0;
    for (const ItemLuckyGacha& item : items) total += item._ratio;
    return total;
}

}  // namespace

int DataLuckyWheel::GetIdLuckyWheel() const { return VarnelExtensions::RandomIndex(ListDataRewrds); }

std::optional<ItemLuckyGacha> DataLuckyGacha::GetItemLuckyGacha() const {
    auto deck = itemLuckyGachas;
    VarnelExtensions::Shuffle(deck);
    // A roll of exactly 0 would otherwise draw an item of weight 0.
    std::erase_if(deck, [](const ItemLuckyGacha& item) { return item._ratio <= 0; });
    if (deck.empty()) return std::nullopt;

    // The roll is a point on a line made of the weights laid end to end. With weights 50, 30 and
    // 20 and a random value of 0.6 the roll is 60: it passes the first item, which leaves 10, and
    // lands in the second. The weights need not add up to 100.
    float roll = TotalWeight(deck) * Random::Value();
    for (const ItemLuckyGacha& item : deck) {
        if (roll <= item._ratio) return item;
        roll -= item._ratio;
    }
    // Rounding can leave a crumb of the roll over.
    return deck.back();
}

int DataLuckyGacha::GetIndex(int id) const {
    auto found = std::ranges::find(itemLuckyGachas, id, &ItemLuckyGacha::_id);
    return found == itemLuckyGachas.end() ? 0 : int(found - itemLuckyGachas.begin());
}

void DataLuckyGacha::Init() {
    constexpr float WholeInPercent = 100;
    // Numbered before the shuffle, so an id no longer tells the row's position and GetIndex has to
    // search for it.
    for (int id = 0; ItemLuckyGacha & item : itemLuckyGachas) item._id = id++;
    float sum = TotalWeight(itemLuckyGachas);
    Log::Info(fmt::format("{}{}", sum > WholeInPercent ? "Ti le vuot qua 100 - sum = " : "Total: ", sum));
    VarnelExtensions::Shuffle(itemLuckyGachas);
}

const std::vector<DataShop>& DataShopSkin::GetDataShop(TypeEquipment type) const {
    if (!dataShop.contains(type))
        throw std::out_of_range(fmt::format("Value of type {} has not been assigned to DataShopSkin", NameOf(type)));
    return dataShop.at(type);
}

void DataShopSkin::Shuff() {
    auto& hats = dataShop.at(TypeEquipment::Hat);
    VarnelExtensions::Shuffle(hats);
    // Numbered after the shuffle, so that each id matches the hat's index.
    for (int id = 0; DataShop & hat : hats) hat.id = id++;
}

void DataMissions::Shuffe() { VarnelExtensions::Shuffle(missions); }
