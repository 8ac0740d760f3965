#pragma once

#include "core/data/OpponentData.h"
#include "core/ui/UICanvas.h"

/// Makes up an opponent for boxing or sumo, and pretends to search for him. The search waits while the cooldown
/// of the last boxing match runs.
class UiSearchOpponent final : public UICanvas {
public:
    ::TypeMode TypeMode = ::TypeMode::Boxing;

    Engine::Ref<Engine::Label> txtCooldown, txtSearching;
    Engine::Ref<Engine::Image> imgYou, imgOpponent, imgLoading;
    Engine::Sprite iconHideOppoent;
    std::array<Engine::Sprite, 2> iconLoadings;  ///< While searching, and once he is found.
    Engine::Ref<Engine::Button> btnCooldown, btnBattle, btnClose;
    Engine::Ref<Engine::Image> imgBattle;
    std::map<::TypeMode, Engine::Sprite> iconBattles;  ///< On Battle, by the mode that it starts.
    Engine::ObjectRef objTutHand;

    void OnBackPressed() override;

    /// Someone near the player's own machine levels, or below them until the player's first defeat, dressed for
    /// the mode.
    static Opponent CreateOpponent(::TypeMode mode = ::TypeMode::Boxing);
    /// As in "00:42".
    static std::string GetTimeCooldown(float time);

private:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void ShowCooldown(bool isRunning);
    void OnSearching();
    void Reveal();
    void OnClickBattle();
    void OnClickCooldown();

    bool isSearching = false;
    float timeSearching = 0;
    float timeWaiting = 0;
    int indexWaiting = 0;
};
