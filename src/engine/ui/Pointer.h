#pragma once

#include "engine/scene/Component.h"

namespace Engine {

/// In screen units.
struct PointerEvent {
    int finger = 0;
    Vec2 position{0};
    Vec2 delta{0};
    Vec2 pressPosition{0};
};

/// Implement it on a component whose object has a rectangle. A touch goes to the topmost thing under it, and
/// from there up to the first object with a handler; all the handlers of that object get it.
class IPointerHandler {
public:
    virtual void OnPointerDown(const PointerEvent& /*event*/) {}
    /// Follows every OnPointerDown, wherever the finger is by then, if the handler is still live.
    virtual void OnPointerUp(const PointerEvent& /*event*/) {}
    /// Released over the object, or where it was when pressed, without having dragged something else.
    virtual void OnPointerClick(const PointerEvent& /*event*/) {}
    /// True for a surface over the world that hands its touches on to what lies beneath them there.
    virtual bool PassesToWorld() const { return false; }

protected:
    ~IPointerHandler() = default;
};

/// Found the same way, by itself, so that a list of buttons can still be scrolled.
class IDragHandler {
public:
    virtual void OnBeginDrag(const PointerEvent& /*event*/) {}
    virtual void OnDrag(const PointerEvent& event) = 0;
    virtual void OnEndDrag(const PointerEvent& /*event*/) {}

protected:
    ~IDragHandler() = default;
};

namespace Pointer {

/// Everything that would catch a touch at this point, topmost first, save that a button that gives way comes after
/// one beneath it that can be clicked and whose own rectangle is under the point.
std::vector<ObjectRef> RaycastAll(Vec2 point);
ObjectRef Raycast(Vec2 point);
/// The object whose pointer handlers get a touch that lands on `hit`.
ObjectRef HandlerOf(ObjectRef hit);
/// Whether the first finger is on something of the interface.
bool IsOverUi();
/// False below a CanvasGroup that is not interactable.
bool IsInteractable(ObjectRef object);

/// Delivers this step's touches; the World calls it.
void Dispatch();

}  // namespace Pointer

}  // namespace Engine
