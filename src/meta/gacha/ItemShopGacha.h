#pragma once

#include "engine/ui/Button.h"
#include "meta/gacha/StarMeter.h"

class ShopGachaCharacter;
struct DataShop;

/// A card of the pets and wings screen.
class ItemShopGacha final : public Engine::Component {
public:
    enum Action { Select, Equip, Unequip };

    ::TypeEquipment TypeEquipment = ::TypeEquipment::Pet;
    Engine::Ref<Engine::Image> bg, icon;
    std::array<Engine::Sprite, 3> spriteBgs;  ///< The tiers' frames.
    StarMeter stars;
    Engine::ObjectRef objStars, bgUpgrade, objUpgrade, objMaxlv, objLock, objSelected;
    std::array<Engine::Ref<Engine::Button>, 3> btnEvent;  ///< By Action.
    int id = 0;

    void Init(const DataShop& data, Engine::Ref<ShopGachaCharacter> screen);
    void OnClickEvent(Action action);
    /// Spends copies on a star.
    void OnClickUpgrade();
    /// Null when it is not owned. Use it at once.
    DataObject* Record() const;

private:
    void Refresh();

    Engine::Ref<ShopGachaCharacter> shopCharacter;
};

/// The paged grid of one kind's cards.
class ShopContentGacha final : public Engine::Component {
public:
    static constexpr int pageSize = 6;

    ::TypeEquipment TypeEquipment = ::TypeEquipment::Pet;
    Engine::TemplateOf<ItemShopGacha> itemSkinShopPrefab;
    std::vector<Engine::ObjectRef> pages;  ///< The cards go below the first child of each.
    std::vector<Engine::Ref<ItemShopGacha>> itemSkins;
    Engine::Ref<ShopGachaCharacter> ShopCharacter;

    void InitContent(const std::vector<DataShop>& list);
    /// Back to the first page.
    void Reset();
    /// The pager has come to this page.
    void ChangeTab(int index);

private:
    void Start() override;
};

/// A tab of the pets and wings screen.
class ShopTabGacha final : public Engine::Component {
public:
    Engine::Ref<Engine::Button> btnTab;
    Engine::ObjectRef objActive;  ///< Its look while it is the chosen one.
    Engine::Ref<ShopGachaCharacter> shopController;

    bool IsChosen() const { return objActive->IsActiveSelf(); }
    void OnClickBtnTab();

private:
    void Start() override { btnTab->onClick.Add(this, &ShopTabGacha::OnClickBtnTab); }
};
