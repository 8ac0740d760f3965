#pragma once

#include <array>
#include <vector>

#include "engine/render/Texture.h"
#include "engine/scene/Component.h"
#include "openmap/balloon/BalloonRules.h"

namespace Engine {
class Button;
class Image;
}  // namespace Engine

struct ItemBuff {
    TypeShowBuff typeShowBuff = TypeShowBuff::NONE;
    Engine::Sprite bg;  ///< The picture on its button.
};

/// Offers two buffs, for a video each, before the pump battle and again before the race.
class UiShowBuff final : public Engine::Component {
public:
    std::array<Engine::Ref<Engine::Button>, 2> btnBuffs;
    Engine::Ref<Engine::Button> btnNoTks;
    Engine::Ref<Engine::Image> panel;
    std::vector<ItemBuff> itemBuffs, itemRacingBuffs;
    std::array<Engine::Sprite, 3> iconRewards;  ///< Of the pump buffs, by TypeShowBuff.
    std::array<ItemBuff, 2> itemShowBuffs;      ///< On offer, by button.

    void SetInitPump();
    void SetInitRacing();
    const Engine::Sprite& GetIcon(int id) const { return iconRewards[id == 0 || id == 1 ? id : 2]; }

    /// Gives the player a pump buff; a second of the same kind changes nothing.
    void GivePumpBuff(TypeShowBuff buff);
    void AddBalloon();
    void X2SizeBalloon();
    void ShieldBalloon();

private:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Offer(std::vector<ItemBuff> buffs);
    void OnReward(int index);
    void SetReward(TypeShowBuff typeShowBuff);
    /// Closes the offer and starts the pump battle.
    void OnClickNoTks();
};
