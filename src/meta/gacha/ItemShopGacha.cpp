/*
 * Shows gacha items as cards spread over pages, and lets the player select, equip and upgrade
 * them. InitContent makes the cards and hands each its data; a card then reads its state from the
 * player's record, where no record means that the item is locked. Clicks change the saved state
 * first and then have the screen or the card show it again.
 */
#include "meta/gacha/ItemShopGacha.h"

#include "characters/Surroundings.h"
#include "core/data/RewardData.h"
#include "engine/base/Log.h"
#include "engine/ui/ScrollView.h"
#include "meta/gacha/ShopGachaCharacter.h"
#include "meta/gacha/UiGachapon.h"

using namespace Engine;

void ItemShopGacha::Init(const DataShop& data, Ref<ShopGachaCharacter> screen) {
    // Init runs again whenever the list is shown anew. The exchange gives back the former screen,
    // so the listeners are added only the first time, and a click does not act twice.
    if (!std::exchange(shopCharacter, screen))
        for (Action action : {Select, Equip, Unequip})
            btnEvent[action]->onClick.Add(this, [this, action] {
                PlayButtonSound();
                OnClickEvent(action);
            });
    id = data.id;
    // Throws if the id is not in the catalogue.
    const ItemGacha& item = Manager().DataGacha->Items(TypeEquipment).at(id);
    bg->sprite = ForTier(spriteBgs, item.TypeGacha);
    icon->sprite = item.icon;
    Refresh();
}

DataObject* ItemShopGacha::Record() const {
    return Screens().uiGachapon->GetMyDataObject(TypeEquipment)->GetItemIndex(id);
}

void ItemShopGacha::Refresh() {
    const DataObject* record = Record();
    const bool isEquipped = PlayerDataManager::GetIdItemGachaUse(TypeEquipment) == id;
    const bool isMax = record && record->level >= DataGacha::MaxStars;
    objLock->SetActive(!record);
    objStars->SetActive(record);
    objMaxlv->SetActive(isMax);
    bgUpgrade->SetActive(record && !isMax);
    objUpgrade->SetActive(record && StarMeter::CanUpgrade(record->level, record->number));
    btnEvent[Equip]->SetActive(record && !isEquipped);
    btnEvent[Unequip]->SetActive(record && isEquipped);
    if (record) stars.Show(record->level, record->number);
}

void ItemShopGacha::OnClickEvent(Action action) {
    // Without a record nothing is equipped, and the click can only select.
    if (action != Select && Record()) {
        // Set before the screen reloads, because Refresh reads the worn id back from there; -1
        // stands for none.
        PlayerDataManager::SetIdItemGachaUse(TypeEquipment, action == Equip ? id : -1);
        shopCharacter->ReloadLayout(TypeEquipment);
        shopCharacter->ChangeSkinAll();
    }
    action == Unequip ? shopCharacter->SelectFirst(TypeEquipment) : shopCharacter->ActiveItem(this);
}

void ItemShopGacha::OnClickUpgrade() {
    DataObject* record = Record();
    if (!record || !StarMeter::CanUpgrade(record->level, record->number)) return;
    ++record->level;
    // A star costs 5 copies, so 7 leave 2. Both numbers change before the save.
    record->number -= DataGacha::CopiesPerStar;
    Screens().uiGachapon->Save(TypeEquipment);
    Refresh();
}

void ShopContentGacha::Start() { Log::Info(Owner().name + " init"); }

void ShopContentGacha::InitContent(const std::vector<DataShop>& list) {
    // Cards are kept and reused, and new ones are made only when the list has grown. With 6 to a
    // page, card 7 goes to page 1, and that page has to exist.
    while (itemSkins.size() < list.size()) {
        auto card = itemSkinShopPrefab.Instantiate(pages.at(itemSkins.size() / pageSize)->Child(0));
        card->Owner().name = "Item_" + std::to_string(itemSkins.size());
        // Has to be set before Init, which picks the catalogue list by it.
        card->TypeEquipment = TypeEquipment;
        itemSkins.push_back(card);
    }
    for (std::size_t row = 0; row < list.size(); ++row) itemSkins[row]->Init(list[row], ShopCharacter);
}

void ShopContentGacha::Reset() {
    auto pager = Owner().GetInChildren<SnapPager>();
    pager->GoTo(0);
    // GoTo alone would let the content glide back; this puts it at the start at once and stops its
    // motion.
    pager->SetProgress(0);
    ChangeTab(0);
}

void ShopContentGacha::ChangeTab(int index) {
    // Rounds up, so a part-filled page counts: 13 cards at 6 to a page make 3.
    ShopCharacter->SetupTabBottom(index, (int(itemSkins.size()) + pageSize - 1) / pageSize);
}

void ShopTabGacha::OnClickBtnTab() {
    // The tab's place among its siblings is the index of the content it opens.
    if (!IsChosen()) shopController->ActiveContentTab(Owner().SiblingIndex());
    PlayButtonSound();
}
