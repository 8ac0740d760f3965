#pragma once

#include "core/ui/UICanvas.h"

/// Counts a match in, and then starts whatever the player is there for. It holds while a level is loading.
class UiStart final : public UICanvas {
public:
    Engine::Ref<Engine::Image> bg, imgNumber, imgCooldown;
    std::array<Engine::Sprite, 3> iconNumbers;  ///< The last is shown first.

    /// Starts the match at once, and closes.
    void ActionStart();

private:
    void OnEnable() override;
    void Update() override;
    void ShowNumber(int index);

    float timeCooldown = 0;
    int count = 0;
};
