#pragma once

#include <array>

#include "core/data/Types.h"
#include "engine/render/Texture.h"
#include "engine/scene/Component.h"
#include "engine/ui/Pointer.h"

namespace Engine {
class Image;
}

/// While it is shown, a touch anywhere works the player's pump or, in the race, nudges the HUD's tap text.
class ButtonHold final : public Engine::Component, public Engine::IPointerHandler {
public:
    ::TypeMode TypeMode = ::TypeMode::Balloon;  ///< Only a button of this mode pumps.
    Engine::Ref<Engine::Image> imgHold;
    std::array<Engine::Sprite, 2> sprites;  ///< Pressed, then released.

    Engine::Vec2 GetPointClick() const { return pointClick; }

private:
    void OnPointerDown(const Engine::PointerEvent& event) override { pointClick = event.position; }
    void Update() override;
    void UpdateHold(bool isDown);
    static void UpdateHoldRacing(bool isDown);

    Engine::Vec2 pointClick{0};
};

/// Works the player's pump when it is itself pressed and released, with no bonus for quick taps.
class ButtonPush final : public Engine::Component, public Engine::IPointerHandler {
public:
    Engine::Ref<Engine::Image> imgPush;
    std::array<Engine::Sprite, 2> iconPushs;  ///< Released, then pressed.

    void OnClickPushUp() { Push(false); }

private:
    void OnPointerDown(const Engine::PointerEvent& /*event*/) override { Push(true); }
    void OnPointerUp(const Engine::PointerEvent& /*event*/) override { Push(false); }
    void Push(bool isDown);
};
