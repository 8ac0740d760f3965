#pragma once

#include "core/data/Types.h"
#include "core/ui/UICanvas.h"
#include "engine/tween/Tween.h"

namespace Engine {
class Button;
class Label;
}  // namespace Engine

class UiAddMoney;

/// The top bar. It listens to the wallet, so nothing that pays or charges needs to know of it.
class UiTop final : public UICanvas {
public:
    static constexpr float KeyRowParkedY = 135;

    Engine::Ref<Engine::Label> txtGold, txtGem;
    Engine::Ref<UiAddMoney> gem;
    Engine::ObjectRef objParentMoney, objParentGem;
    Engine::Ref<Engine::Button> btnSetting;
    Engine::ObjectRef transCoin;
    std::vector<Engine::Ref<Engine::Image>> listImgKeys;
    Engine::ObjectRef objKey;  ///< Waits above the screen's edge.

    void ShowWithSettings();
    void UpdateUIHaveAnim(TypeItem type);
    /// Count on from the number that is showing.
    void SetTextCoin(std::int64_t coin);
    void SetTextGem(int amount);
    /// Show a balance at once: 0 for the coins, 1 for the gems.
    void UpdateUiGold(int type);
    void UpdateUiGem() { UpdateUiGold(1); }
    void SetTextMoney(const std::string& money);
    void UpdateLayoutKey(bool isAni);
    /// Where flying coins go.
    Engine::ObjectRef GetPosCoin() const { return transCoin->Parent(); }

    /// Shows the keys held in a row of slots.
    static void DrawKeys(const std::vector<Engine::Ref<Engine::Image>>& slots);
    static void PlayAnimationScale(Engine::ObjectRef target);

private:
    struct Counter {
        std::int64_t shown = 0;
        Engine::Tween tween;
    };

    void Start() override;
    void Count(Counter UiTop::*counter, Engine::Ref<Engine::Label> label, std::int64_t to, std::int64_t (*balance)());

    Counter coins, gems;
    Engine::Tween tweenKey;
};
