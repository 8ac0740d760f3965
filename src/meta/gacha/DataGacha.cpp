/*
 * Looks up and draws items from the two catalogue lists, one of pets and one of wings. Items()
 * answers with the wings for any kind but a pet, so the lookups that must refuse other kinds ask
 * IsDrawn as well. The pointers returned point into those lists and hold only while the lists are
 * not resized.
 */
#include "meta/gacha/DataGacha.h"

#include "core/base/VarnelExtensions.h"
#include "engine/base/Log.h"

#include <algorithm>

using namespace Engine;

namespace {

bool IsDrawn(TypeEquipment type) { return type == TypeEquipment::Pet || type == TypeEquipment::Wing; }

}  // namespace

const ItemGacha* DataGacha::GetGacha(TypeEquipment type, TypeGacha typeGacha) const {
    if (type == TypeEquipment::Pet) {
        // Every pull is an ordinary event, so the tier asked for goes to the log as information.
        constexpr const char* TierNames[] = {"VIP", "MEDIUM", "NORMAL"};
        // Has to be turned away before the tier is used as an index, since there are only three
        // names.
        if (typeGacha == TypeGacha::NONE) {
            Log::Error("Null");
            return nullptr;
        }
        Log::Info(TierNames[int(typeGacha)]);
    }
    std::vector<const ItemGacha*> pool;
    for (const ItemGacha& item : Items(type))
        if (item.TypeGacha == typeGacha) pool.push_back(&item);
    return IsDrawn(type) && !pool.empty() ? VarnelExtensions::GetRandom(pool) : nullptr;
}

std::vector<const ItemGacha*> DataGacha::GetListItem(TypeEquipment type,
                                                     const std::vector<TypeGacha>& typeGachas) const {
    std::vector<const ItemGacha*> deck;
    // Goes through the items rather than the tiers, so a tier named twice does not add its items
    // twice.
    for (const ItemGacha& item : Items(type))
        if (std::ranges::count(typeGachas, item.TypeGacha) > 0) deck.push_back(&item);
    VarnelExtensions::Shuffle(deck);
    return deck;
}

TypeGacha DataGacha::GetTypeGacha(TypeEquipment type, int id) const {
    // An id outside the list throws here, unlike in GetItemIndex.
    return IsDrawn(type) ? Items(type).at(id).TypeGacha : TypeGacha::NONE;
}

const ItemGacha* DataGacha::GetItemIndex(TypeEquipment type, int index) const {
    // The cast turns -1 into a huge number, so one comparison covers both ends.
    return std::size_t(index) < Items(type).size() ? &Items(type)[index] : nullptr;
}

float DataGacha::GetParamItem(TypeEquipment type, int index, TypeOption typeOption) const {
    const ItemGacha* item = IsDrawn(type) ? GetItemIndex(type, index) : nullptr;
    if (!item) return 0;
    auto option = std::ranges::find(item->options, typeOption, &OptionParam::typeOption);
    return option == item->options.end() ? 0 : option->param;
}

void DataGacha::setup() {
    for (ItemGacha& pet : itemGachaPets) {
        // Only the last option is redrawn, and the pet must have at least one.
        if (pet.TypeGacha == TypeGacha::VIP) pet.options.back().param = float(Random::Range(20, 30));
        if (pet.TypeGacha == TypeGacha::MEDIUM) pet.options.back().param = float(Random::Range(8, 17));
    }
}
