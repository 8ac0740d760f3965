#pragma once

#include "core/data/Types.h"
#include "core/ui/UICanvas.h"

namespace Engine {
class CanvasGroup;
}

class IDataSkin;
class PageIndicator;
class ShopContent;
class SkinChanger;
struct DataShopSkin;
struct DataTextureSkin;

/// The shop: a tab of hats and a tab of gem packs, all paid for in coins, beside the player trying the hats on.
class ShopCharacter final : public UICanvas {
public:
    struct ShopTab {
        Engine::Ref<Engine::Button> btnTab;
        Engine::ObjectRef objActive;  ///< Its look while it is the one chosen.
    };

    std::vector<Engine::Ref<ShopContent>> contents;  ///< One for each kind sold.
    std::vector<ShopTab> tabs;                       ///< In the same order.
    std::vector<Engine::Ref<PageIndicator>> listObjTabBottom;
    Engine::Ref<Engine::Button> btnBack;
    Engine::Ref<SkinChanger> skinChanger;  ///< Of the model that tries things on.
    Engine::Ref<Engine::CanvasGroup> notEnoughGold;
    std::shared_ptr<const DataShopSkin> dataShopSkin;
    std::shared_ptr<const ::DataTextureSkin> DataTextureSkin;

    /// Builds the pages, once.
    void Configure(IDataSkin& dataSkin, std::shared_ptr<const ::DataTextureSkin> dataTextureSkin);
    IDataSkin& DataSkin() const;
    void Show(bool isShown) override;
    void OnBackPressed() override;
    void OnBack();
    /// Refreshes the cells of one kind, if it is sold, and leaves the pager where it is.
    void ReloadLayout(TypeEquipment kind);
    void ActiveContentTab(int idTab);
    void SetupTabBottom(int currentTab, int countTab);
    void NotifyNotEnoughGold(Engine::ObjectRef over);

private:
    Engine::Lifetime store;
    int activeTab = -1;
};
