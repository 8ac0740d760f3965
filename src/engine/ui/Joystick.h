#pragma once

#include "engine/ui/Pointer.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

/// An on-screen stick. Its rectangle is where a finger may take hold; the base then jumps under the finger.
/// The arrow keys and WASD move it too, unless something covers it.
class Joystick final : public Widget, public IPointerHandler, public IDragHandler {
public:
    std::string axisName = "Movement";
    float radius = 110;     ///< The knob's travel.
    float deadZone = 0.1f;  ///< Of the travel: a smaller deflection reads as none.
    ObjectRef base;         ///< A child; it goes back to where it was authored.
    ObjectRef knob;         ///< A child of the base.

    /// The live joystick of this name, if any.
    static Ref<Joystick> Find(std::string_view name);
    /// Right and up are positive, the length is at most 1, and it is zero while no such joystick is live.
    static Vec2 Axis(std::string_view name);

    Vec2 Value() const { return value; }
    bool IsHeld() const { return finger >= 0; }
    /// Lets go, as if the finger had lifted.
    void Release();
    /// Where the base waits, on the screen.
    Vec2 RestingPoint() const;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void Deflect(Vec2 deflection);

    int finger = -1;
    Vec2 value{0};
    Vec2 baseShift{0};
};

}  // namespace Engine
