#pragma once

#include "characters/TypeBuff.h"
#include "engine/scene/Component.h"

namespace Engine {
class Image;
}

/// The icon that runs down while a bubble's reward lasts.
class UiCooldown final : public Engine::Component {
public:
    TypeBuff type = TypeBuff::x2_coin;
    Engine::Ref<Engine::Image> imgCooldown;

    /// Showing it starts the countdown afresh.
    void Show(bool isShow);

private:
    void Update() override;

    float timer = 0;
};
