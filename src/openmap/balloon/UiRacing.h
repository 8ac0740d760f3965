#pragma once

#include <array>
#include <string>

#include "engine/render/Texture.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "openmap/balloon/BalloonRules.h"

namespace Engine {
class Button;
class Label;
}  // namespace Engine
class UiRank;

/// The HUD of the balloon race: the button that starts it, then the ranking, the tap button and the chosen buff.
class UiRacing final : public Engine::Component {
    template <class T> using Ref = Engine::Ref<T>;

public:
    Ref<UiRank> uiRank;
    Ref<Engine::Button> btnFight, btnTaptaptap, btnBuffReward;
    Engine::ObjectRef objTextTap;
    Engine::ObjectRef objHand;
    Engine::ObjectRef objIconAds;
    Ref<Engine::Label> txtTimeCooldownFree, txtTimeCooldownReward;
    Ref<Engine::Image> panelFree, panelReward;  ///< The two cooldowns.
    Ref<Engine::Image> iconBuffReward;
    std::array<Engine::Sprite, 5> icons;  ///< Slow, ice, speed, lightning, meteorite.
    Ref<Engine::Label> txtNotify;         ///< Its parent is the notice.
    TypeShowBuff typeBuff = TypeShowBuff::X2_Balloon;

    /// The player has reached the start.
    void Init();
    /// Puts a buff on its button and starts the race.
    void SetReward(TypeShowBuff typeShowBuff);
    /// Fires the buff.
    void RewardAds();
    /// Says what the buff has done; `name` is that of a racer whom it has burst.
    void OpenNotify(bool isActive, const std::string& name = {});
    /// A finger has come down, or gone up.
    void TapTapTap(bool isZoomIn);

private:
    void Start() override;
    void OnDisable() override;
    void Update() override;
    void OnClickFight();
    void OnClickFree();
    void OnClickReward();
    void Pulse();
    void ShowFreeCooldown(bool isOn);
    void ShowRewardCooldown(bool isOn);

    bool isBuffFree = false, isBuffReward = false;  ///< The cooldown is running.
    float timeCooldownFree = 0, timeCooldownReward = 0;
    bool isNotify = false;
    float timeShowNotify = 0;
    bool isTutHand = false;
    Engine::Tween tween;
};
