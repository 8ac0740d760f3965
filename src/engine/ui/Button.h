#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/Pointer.h"

namespace Engine {

/// A rectangle that can be tapped. How it looks when pressed or disabled is up to whoever watches it.
class Button final : public Widget, public IPointerHandler {
public:
    Event<> onClick;
    bool interactable = true;  ///< Off, it still stops touches.
    Ref<Image> image;          ///< Its face, for code that swaps the sprite.
    /// For one that drifts over the others of itself: a finger on both presses the one beneath, if that can be
    /// clicked, as it is the one the player aimed at.
    bool givesWay = false;

    bool IsPressed() const { return fingers > 0; }
    bool CanBeClicked() const { return interactable && IsLive() && Pointer::IsInteractable(this); }

private:
    void OnDisable() override { fingers = 0; }
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;

    int fingers = 0;
};

}  // namespace Engine
