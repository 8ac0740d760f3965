#pragma once

#include "core/ui/UICanvas.h"
#include "meta/gacha/StarMeter.h"

namespace Engine {
class ParticleSystem;
}

class AnimationUI;
class ItemShopGacha;
class PageIndicator;
class PreviewShopRotate;
class ShopContentGacha;
class ShopTabGacha;
struct DataShopGacha;

/// The pets and wings screen: every card, a turning preview of the chosen one, and its stars and bonuses.
class ShopGachaCharacter final : public UICanvas {
    template <class T> using Ref = Engine::Ref<T>;

public:
    /// A line for one bonus.
    struct OptionSlot {
        Engine::ObjectRef objOption, objIconUpgrade, objMaxlv;
        Ref<Engine::Label> txtLabel, txtOption, txtUpgradeOption;
    };

    std::shared_ptr<const DataShopGacha> dataShopGacha;
    std::vector<Ref<ShopContentGacha>> contents;  ///< The pets, then the wings.
    std::vector<Ref<ShopTabGacha>> tabs;
    std::vector<Ref<PageIndicator>> listObjTabBottom;
    Ref<Engine::Button> btnClose;

    std::vector<Engine::ObjectRef> objPets, objWings;  ///< The preview's models, by id.
    Ref<PreviewShopRotate> previewShop;
    Ref<Engine::Label> txtName;
    std::array<OptionSlot, 3> options;
    Engine::ObjectRef objOwned;  ///< Holds the stars and the upgrade button.
    StarMeter stars;
    std::vector<Ref<Engine::ParticleSystem>> particles;  ///< One for each star.
    Ref<Engine::Button> btnUpgrade;
    std::array<Engine::Sprite, 2> bgUpgrades;  ///< Plain, then ready.
    Ref<AnimationUI> animationUI;

    /// Once, before anything else.
    void Configure();
    void Show(bool isShown) override;
    void OnClose();
    void ReloadLayout(TypeEquipment type);
    void ActiveContentTab(int idTab);
    void SetupTabBottom(int currentTab, int countTab);
    /// Chooses a card.
    void ActiveItem(Ref<ItemShopGacha> card);
    void SelectFirst(TypeEquipment type);
    void OnClickUpgrade();
    static void ChangeSkinAll();

private:
    ShopContentGacha& ContentOf(TypeEquipment type) const;
    void ShowDetails();
    static void SetOption(const OptionSlot& slot, const OptionParam& option, const DataObject* record);

    Ref<ItemShopGacha> itemShopGacha;
};
