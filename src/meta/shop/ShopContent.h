#pragma once

#include "core/data/RewardData.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace Engine {
class SnapPager;
}

class ShopCharacter;

/// One thing for sale. Of its five buttons it shows the one that fits what the player owns and wears.
class ItemSkinShop final : public Engine::Component {
public:
    Engine::Ref<Engine::Image> icon;
    Engine::Ref<Engine::Button> btnUse, btnBuy, btnRemove, btnVideo, btnSpin;
    Engine::Ref<Engine::Label> txtCoin, txtReward;
    std::array<Engine::Sprite, 2> bgBuys;  ///< The buy button when he cannot pay, and when he can.

    void Init(const DataShop& data, TypeEquipment cellKind, Engine::Ref<ShopCharacter> shop);

private:
    void Awake() override;
    void OnEnable() override { ResetButtonBuy(); }
    Engine::Ref<Engine::Button> FittingButton() const;
    void ResetButtonBuy();
    bool CanAfford() const;
    void OnClickBuy();
    void OnClickBuyVideo();
    void RewardBuyVideo();
    void OnClickSpin();
    void Equip(int hat);
    void ReloadItemShow();

    DataShop dataShop;
    TypeEquipment kind = TypeEquipment::Hat;
    Engine::Ref<ShopCharacter> shopCharacter;
};

/// What one tab sells, in pages of cells that are made as they are needed and then reused.
class ShopContent final : public Engine::Component {
public:
    TypeEquipment kind = TypeEquipment::Hat;
    Engine::Template pagePrefab;  ///< A grid of two rows.
    Engine::TemplateOf<ItemSkinShop> itemSkinShopPrefab;
    Engine::Ref<Engine::SnapPager> scrollViewController;
    Engine::ObjectRef adHolder;
    Engine::Ref<ShopCharacter> shopCharacter;

    void InitContent(const std::vector<DataShop>& rows, bool isRestPosTab);
    /// Has the preview model try one on.
    void Change(int id);
    /// Back to the first page.
    void Reset();
    /// The page that holds the last of so many cells.
    int GetPageIndex(int itemCount);
    int GetTotalPage(int itemCount) { return GetPageIndex(itemCount) + 1; }

private:
    void Awake() override;
    void ChangeTab(int index);

    int pageSize = 6;
    std::vector<Engine::ObjectRef> pages;
    std::vector<Engine::Ref<ItemSkinShop>> itemSkins;
};
