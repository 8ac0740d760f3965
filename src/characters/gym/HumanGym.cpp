/*
 * Gives the character the level, weight index and equipment that belong to the machine he trains
 * at. InitItemGym picks a builder, which looks up its row through FindItem, clears the old model
 * and attaches the new one at an anchor of prefabsController. Level and index are handed out as
 * references, so the upgrade screen changes the character's own fields through them.
 * ApplyChangeGymHand then carries the weight's speed to the animator, so it has to follow a change
 * of index.
 */
#include "characters/Surroundings.h"
#include "characters/gym/UiItemUpgrade.h"
#include "characters/model/PrefabsController.h"
#include "core/data/GymData.h"
#include "engine/animation/Animator.h"

using namespace Engine;

namespace {

/// Past the end of the list there is nothing to build, and nothing more to sell.
const DataItemWeight* FindItem(const std::vector<DataItemWeight>& items, int id) {
    // With 5 rows, id 4 gives the last one; id 5 gives null and also hides the buy card, so the
    // lookup itself can change the screen.
    if (id < std::ssize(items)) return &items.at(id);
    Screens().UiItemUpgrade->objBuyItem->SetActive(false);
    return nullptr;
}

ObjectRef Attach(const Template& item, ObjectRef anchor) {
    ObjectRef made = item.Instantiate(anchor);
    made->SetLocalPosition(Vec3(0));
    return made;
}

// Empties the caller's own handle, so discarding the same slot twice does nothing the second time.
void Discard(ObjectRef& item) {
    if (item) item->Destroy();
    item = {};
}

}  // namespace

// An action that is neither dumbbell nor barbell lands on the treadmill's field, here and in
// ItemIndexOf.
int& HumanState::LevelOf(GameActionId machine) {
    if (machine == GameActionId::Gym_Dumbbell) return _levelDumbbell;
    return machine == GameActionId::Gym_Barbell ? _levelBarbell : _levelTreadmill;
}

int& HumanState::ItemIndexOf(GameActionId machine) {
    if (machine == GameActionId::Gym_Dumbbell) return _indexItemDumbbell;
    return machine == GameActionId::Gym_Barbell ? _indexItemBarbell : _indexItemTreadmill;
}

const std::vector<DataItemWeight>& HumanState::GetDataItems() const {
    const DataItem& items = *Manager().DataItem;
    if (gameActionId == GameActionId::Gym_Dumbbell) return items.dataPunchingBags;
    return gameActionId == GameActionId::Gym_Barbell ? items.dataItemWeights : items.dataTreadmills;
}

// A custom call goes to the dumbbell builder whatever the machine is.
void HumanState::InitItemGym(int id, bool isCustom) {
    if (isCustom || gameActionId == GameActionId::Gym_Dumbbell)
        CreateItemDumbbell(id);
    else if (gameActionId == GameActionId::Gym_Barbell)
        CreateItemBarbell(id);
    else if (gameActionId == GameActionId::Gym_Treadmill)
        CreatItemShoes(id);
}

void HumanState::CreateItemDumbbell(int id) {
    // Tested before DropWeights, so in this mode he keeps what he holds.
    if (gameActionId == GameActionId::Kick_Champion) return;
    DropWeights();
    if (const auto* row = FindItem(Manager().DataItem->dataPunchingBags, id)) {
        itemWeightRight = Attach(row->item, prefabsController->pointItemWeightHandRight);
        itemWeightLeft = Attach(row->item, prefabsController->pointItemWeightHandLeft);
    }
}

void HumanState::CreateItemBarbell(int id) {
    // The bar lives in the left-hand slot, which is why DropWeights clears it too. It goes before
    // the lookup, so an id past the end leaves him without a bar.
    Discard(itemWeightLeft);
    if (const auto* row = FindItem(Manager().DataItem->dataItemWeights, id))
        itemWeightLeft = Attach(row->item, prefabsController->pointItemWeight);
}

void HumanState::CreatItemShoes(int id) {
    const auto* row = FindItem(Manager().DataItem->dataTreadmills, id);
    // The first pair is the model's own.
    if (!row || id == 0) return;
    // The old pair is destroyed through these handles, so that has to happen before they are
    // overwritten.
    auto& worn = prefabsController->listShoesCurrent;
    for (ObjectRef& shoe : worn) Discard(shoe);
    worn = {Attach(row->items.at(0), prefabsController->transformShoes[0]),
            Attach(row->items.at(1), prefabsController->transformShoes[1])};
}

void HumanState::DropWeights() {
    Discard(itemWeightLeft);
    Discard(itemWeightRight);
}

void HumanState::ApplyChangeGymHand() {
    const auto& items = GetDataItems();
    // Past the end, both the stored speed and the animator keep their last value.
    if (GetIdItem() >= std::ssize(items)) return;
    _speedGym = items.at(GetIdItem()).speed;
    ChangeSpeedGym(_speedGym);
}

void HumanState::ChangeSpeedGym(float value) { animator->SetFloat(SPEED_GYM, value); }
