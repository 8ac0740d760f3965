/*
 * Counts the fingers held on a button and raises its click, accepting both only while it can be
 * clicked.
 */
#include "engine/ui/Button.h"

#include <algorithm>

namespace Engine {

void Button::OnPointerDown(const PointerEvent& /*event*/) {
    if (CanBeClicked()) ++fingers;
}

// Stays at 0 for a finger whose press was not counted or was cleared by OnDisable.
void Button::OnPointerUp(const PointerEvent& /*event*/) { fingers = std::max(fingers - 1, 0); }

void Button::OnPointerClick(const PointerEvent& /*event*/) {
    if (CanBeClicked()) onClick();
}

}  // namespace Engine
