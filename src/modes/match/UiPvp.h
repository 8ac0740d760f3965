#pragma once

#include "core/ui/UICanvas.h"
#include "engine/render/Texture.h"

// TODO(fights): the fight HUD.
class UiPvp : public UICanvas {
public:
    void SetUiPvp(const std::string&, const std::string&, int, int, const Engine::Sprite&, const Engine::Sprite&) {}
    void SetUITrySkin(const Engine::Sprite& /*iconYou*/) {}
    void SetHeartYou(float /*heart*/, int /*atk*/, int /*heartTarget*/, bool /*isHealth*/) {}
    void SetHeartOpponent(float /*heart*/, int /*atk*/, int /*heartTarget*/, bool /*isHealth*/) {}
};
