#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

struct UpgradeItem;

/// The first three end with their tables; the last two only grow dearer.
enum class TypeItemUpgrade { LiftingSpeed, XAir, MaxSizeBalloon, SpeedBalloon, InComeMoney };

/// A row of the upgrade panel, which sells the next level of one kind for money or for a video.
class ItemUpgrade final : public Engine::Component {
public:
    TypeItemUpgrade typeItemUpgrade = TypeItemUpgrade::LiftingSpeed;
    Engine::Ref<Engine::Button> btnBuyMoney, btnBuyVideo;
    Engine::Ref<Engine::Image> iconBuy;
    /// The money button when he can pay and when he cannot, then the same for the price's icon.
    std::array<Engine::Sprite, 4> iconMoneys;
    Engine::Ref<Engine::Label> txtContent, txtMoneyBuy;
    Engine::ObjectRef objMaxUpgrade;
    std::string moneyBuy;  ///< A big number.

    void InitUpgrade();
    void OnClickBuyMoney();
    void OnClickBuyVideo();
    /// A free level of balloon speed.
    static void UpgradeVideoSpeed();

private:
    void Start() override;
    /// Null for a kind without end.
    const UpgradeItem* Table() const;
    int Level() const;
    std::string Content() const;
    void BuyItemVideo();
    void TakeLevel();
};

/// The panel of the lifting upgrades.
class UiUpgrade final : public Engine::Component {
public:
    Engine::Ref<Engine::Button> btnClose;
    std::vector<Engine::Ref<ItemUpgrade>> itemUpgrades;
    std::string moneyMin;  ///< The cheapest price.

    void LoadItem();
    void OnClickClose();

private:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
};
