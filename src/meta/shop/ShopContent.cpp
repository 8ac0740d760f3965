/*
 * Fills a shop tab with pages of cells and carries out what their buttons do. ShopContent makes
 * the missing pages and cells, then runs Init on the cells for the rows given, which picks the one
 * fitting button from the saved ownership and equipment. A click changes gold, gems, ownership or
 * the worn hat, and then goes through ReloadItemShow to the shop, which calls InitContent again
 * for that kind. State must therefore be saved before the reload, or the cells would show the old
 * button.
 */
#include "meta/shop/ShopContent.h"

#include "characters/Surroundings.h"
#include "core/base/Calculation.h"
#include "core/data/LookData.h"
#include "engine/base/Log.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "meta/reward/Prizes.h"
#include "meta/shop/ShopCharacter.h"
#include "meta/skins/SkinChanger.h"
#include "meta/wheel/UiLuckyGacha.h"
#include "services/ads/VarnelAdManager.h"
#include "services/analytics/Analytics.h"

using namespace Engine;

namespace {

constexpr int HatsOnAPageWithoutAds = 9;

std::string PriceText(std::int64_t coins) {
    // Prices that fit an int take the integer format; larger ones go through double, as a
    // narrowing cast would mangle them.
    return std::in_range<int>(coins) ? Calculation::FormatNumber(int(coins)) : Calculation::FormatNumber(double(coins));
}

}  // namespace

void ItemSkinShop::Awake() {
    btnBuy->onClick.Add(this, &ItemSkinShop::OnClickBuy);
    btnUse->onClick.Add(this, [this] { Equip(dataShop.id); });
    btnRemove->onClick.Add(this, [this] { Equip(-1); });
    btnVideo->onClick.Add(this, &ItemSkinShop::OnClickBuyVideo);
    btnSpin->onClick.Add(this, &ItemSkinShop::OnClickSpin);
}

void ItemSkinShop::Init(const DataShop& data, TypeEquipment cellKind, Ref<ShopCharacter> shop) {
    dataShop = data;
    kind = cellKind;
    shopCharacter = shop;
    const bool hasOwnIcon = kind == TypeEquipment::Gem || kind == TypeEquipment::Hat;
    icon->sprite = hasOwnIcon ? data.icon : shop->DataTextureSkin->GetIcon(TypeEquipment::Hat, data.id);
    txtCoin->text = PriceText(data.coin);
    txtReward->text = kind == TypeEquipment::Gem ? "+" + Calculation::FormatNumber(data.reward) : "";
    // FittingButton reads kind, dataShop and shopCharacter, so these are assigned first.
    for (Ref<Button> button : {btnUse, btnBuy, btnRemove, btnVideo, btnSpin})
        button->SetActive(button == FittingButton());
    ResetButtonBuy();
}

// The order of the tests matters. A worn hat offers removal before ownership is asked, and an
// owned one offers use before its way of unlocking counts. Gems are never owned, so they can be
// bought again and again.
Ref<Button> ItemSkinShop::FittingButton() const {
    if (kind == TypeEquipment::Gem) return btnBuy;
    if (shopCharacter->DataSkin().GetIdEquipSkin(TypeEquipment::Hat) == dataShop.id) return btnRemove;
    if (PlayerDataManager::GetUnlockSkin(TypeEquipment::Hat, dataShop.id)) return btnUse;
    if (dataShop.typeUnlockSkin == TypeUnlockSkin::SPIN && kind == TypeEquipment::Hat) return btnSpin;
    return dataShop.typeUnlockSkin == TypeUnlockSkin::VIDEO ? btnVideo : btnBuy;
}

// The bool serves as the index: 0 when gold is short, 1 when it covers the price. OnEnable repeats
// this, since gold may have changed while the cell was hidden.
void ItemSkinShop::ResetButtonBuy() { btnBuy->image->sprite = bgBuys[CanAfford()]; }

bool ItemSkinShop::CanAfford() const { return Manager().Profile.GetGold() >= dataShop.coin; }

void ItemSkinShop::OnClickBuy() {
    // Gold is checked again at the click, because the button stays clickable when the price is out
    // of reach.
    if (CanAfford() && (kind == TypeEquipment::Gem || kind == TypeEquipment::Hat)) {
        Manager().Profile.AddGold(-dataShop.coin);
        if (kind == TypeEquipment::Gem)
            Manager().Profile.AddGem(dataShop.reward);
        else
            Prizes::Unlock(kind, dataShop.id);
        PlaySound(GameSound::Sell);
        Analytics::LogEventByName(kind == TypeEquipment::Gem ? fmt::format("change_ruby_item_{}", dataShop.id)
                                                             : "buy_item_hat");
    }
    // Runs after a refused purchase too, so the click sound plays either way.
    ReloadItemShow();
}

void ItemSkinShop::OnClickBuyVideo() {
    VarnelAdManager::ShowAdsReward({this, &ItemSkinShop::RewardBuyVideo}, "ads_buy_item_shop");
}

void ItemSkinShop::RewardBuyVideo() {
    if (kind != TypeEquipment::Hat) return;
    // The price is a threshold here, and is not taken.
    if (CanAfford()) Prizes::Unlock(kind, dataShop.id);
    ReloadItemShow();
}

void ItemSkinShop::OnClickSpin() {
    // Closes the shop without OnBack, so the hub is not restored beneath the wheel.
    shopCharacter->OnBackPressed();
    Screens().UiLuckyGacha->Show(true);
}

void ItemSkinShop::Equip(int hat) {
    if (kind == TypeEquipment::Hat) {
        // Saved here because Wear changes only the models; the reload then reads the saved id to
        // swap the use and remove buttons. An id of -1 takes the hat off.
        shopCharacter->DataSkin().SetIdEquipSkin(kind, hat);
        Prizes::Wear(hat);
    }
    ReloadItemShow();
}

void ItemSkinShop::ReloadItemShow() {
    PlayButtonSound();
    shopCharacter->ReloadLayout(kind);
}

void ShopContent::Awake() { scrollViewController->onPageChanged.Add(this, &ShopContent::ChangeTab); }

void ShopContent::InitContent(const std::vector<DataShop>& rows, bool isRestPosTab) {
    const int count = int(rows.size());
    // Entered only when cells are missing, so a plain refresh creates nothing. It also means count
    // is at least 1 here, and pages.front() below exists.
    if (std::ssize(itemSkins) < count) {
        while (std::ssize(pages) < GetTotalPage(count)) {
            pages.push_back(pagePrefab.Instantiate(scrollViewController->content));
            pages.back()->name = fmt::format("Page_{}", pages.size());
            // GetTotalPage in the loop's condition has already settled pageSize. Rounding up fits
            // two rows: 6 cells give 3 columns, 9 give 5.
            pages.back()->Get<Layout>()->columns = (pageSize + 1) / 2;
        }
        // Continues after the existing cells; with 6 to a page, cell 7 goes to page 7 / 6 = 1, the
        // second.
        for (int i = int(itemSkins.size()); i < count; ++i)
            itemSkins.emplace_back(itemSkinShopPrefab.Instantiate(pages[i / pageSize]))->Owner().name =
                fmt::format("Item_{}", i);
        adHolder->SetParent(pages.front(), false);
        adHolder->SetActive(!PlayerDataManager::IsNoAds());
    }
    for (int i = 0; i < count; ++i) itemSkins[i]->Init(rows[i], kind, shopCharacter);
    if (isRestPosTab) scrollViewController->GoTo(0);
}

void ShopContent::Change(int id) { shopCharacter->skinChanger->Change(kind, id); }

void ShopContent::Reset() {
    scrollViewController->GoTo(0);
    ChangeTab(0);
}

// Rounds up, then counts from 0: 13 cells at 6 a page give 18 / 6 - 1 = 2, and at 9 a page 21 / 9
// - 1 = 1. No cells give -1, hence a total of 0 pages.
int ShopContent::GetPageIndex(int itemCount) {
    // This query also changes pageSize, which InitContent relies on when it lays out pages and
    // places cells.
    if (kind == TypeEquipment::Hat && PlayerDataManager::IsNoAds()) pageSize = HatsOnAPageWithoutAds;
    return (itemCount + pageSize - 1) / pageSize - 1;
}

void ShopContent::ChangeTab(int index) {
    shopCharacter->SetupTabBottom(index, GetTotalPage(int(itemSkins.size())));
    // In the hat tab the ad slot shows on the first page alone, and not at all once ads are
    // removed.
    if (kind == TypeEquipment::Hat) adHolder->SetActive(index == 0 && !PlayerDataManager::IsNoAds());
}
