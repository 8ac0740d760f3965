#pragma once

#include "core/data/Types.h"
#include "core/ui/UICanvas.h"
#include "engine/render/Texture.h"

namespace Engine {
class Button;
class Image;
class Label;
}  // namespace Engine

class CharacterState;
class UiMuscleUp;
struct LevelUpgrade;

/// What can be bought at a gym machine: its next level for coins and its next weight for gems, or either for a video.
class UiItemUpgrade final : public UICanvas {
public:
    Engine::Ref<Engine::Button> btnUpgradeBg, btnUpgrade, btnUpgradeVideo;
    Engine::Ref<Engine::Label> txtLevelUpgrade, txtMoneyUpgrade;
    Engine::ObjectRef objMaxLevel;

    Engine::ObjectRef objBuyItem;
    Engine::Ref<Engine::Button> btnBuyItem, btnBuyItemVideo;
    Engine::Ref<Engine::Label> txtSpeedBuy, txtMoneyBuy, txtSpeedQueue;
    Engine::Ref<Engine::Image> imgIconBuy, imgIconQueue;
    std::array<Engine::Sprite, 2> iconBuys;  ///< The gem button with too few gems, and with enough.
    std::vector<float> sizeBarbells;         ///< The scale of each barbell's icon.

    Engine::TemplateOf<UiMuscleUp> objCoinUp;
    Engine::ObjectRef targetMuscle;
    Engine::ObjectRef parentMuscle;
    Engine::ObjectRef adHolder;

    void Show(bool isShown) override;
    /// After a change of coins, and of gems.
    void ResetButtonUpgrade();
    void ResetButtonBuy();
    /// Floats up the coins that a repetition pays.
    void CreateMuscle();

private:
    void Start() override;
    void OnEnable() override;

    const std::vector<LevelUpgrade>& GetLevelUpgrades() const;
    int GetLevelUpgrade() const;
    static bool CheckCoin(std::int64_t coin);
    bool IsLastLevel() const;
    void ShowUpgrade();
    void OnClickUpgrade();
    void OnClickUpgradeVideo();
    void OnClickUpgradeBg();
    void Upgrade(bool isVideo);

    static bool CheckGem(int gem);
    void ApplyChange();
    bool IsLastItem() const;
    void ShowItem();
    void OnClickBuyItem();
    void OnClickBuyItemVideo();
    void BuyItem(bool isVideo);

    Engine::Ref<CharacterState> characterState;
    GameActionId machine = GameActionId::Gym_Dumbbell;
    std::int64_t coinUpgrade = 0;
    int gemsBuyItem = 0;
    std::vector<Engine::Ref<UiMuscleUp>> objCoinUps;
};
