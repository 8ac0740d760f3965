/*
 * Turns a finger's drag, or the keys while no finger holds the stick, into a vector of length at
 * most 1 that other code reads by name. Both sources go through Deflect, which also places the
 * knob. The finger that took hold owns the stick until it lifts or the component is disabled.
 */
#include "engine/ui/Joystick.h"

#include "engine/base/Run.h"
#include "engine/input/Input.h"
#include "engine/ui/TextInput.h"

namespace Engine {

Ref<Joystick> Joystick::Find(std::string_view name) {
    for (Ref<Joystick> joystick : Roster<Joystick>::All())
        if (joystick->axisName == name) return joystick;
    return {};
}

Vec2 Joystick::Axis(std::string_view name) {
    const auto joystick = Find(name);
    return joystick ? joystick->value : Vec2(0);
}

void Joystick::Release() {
    finger = -1;
    // Takes back just the shift that the press added, so it must come before the shift is cleared.
    if (base) base->SetLocalPosition(base->LocalPosition() - Vec3(baseShift, 0));
    baseShift = Vec2(0);
    Deflect(Vec2(0));
}

Vec2 Joystick::RestingPoint() const {
    // Leaves out the shift, so the answer is the same while a finger holds the base elsewhere.
    const Vec2 local = base ? Vec2(base->LocalPosition()) - baseShift : Frame().LocalRect().Center();
    return Vec2(Owner().ToWorld({local, 0}));
}

void Joystick::OnEnable() { Roster<Joystick>::Join(this); }

void Joystick::OnDisable() {
    Release();
    Roster<Joystick>::Leave(this);
}

void Joystick::Update() {
    if (IsHeld()) return;
    const Vec2 keys = TextInput::Focused() ? Vec2(0) : Input::KeyAxis();
    // The keys count only if a touch at the resting point would reach this stick, so a popup over
    // it stops them too.
    const bool isFree = keys != Vec2(0) && Pointer::HandlerOf(Pointer::Raycast(RestingPoint())) == ObjectRef(this);
    Deflect(isFree ? keys : Vec2(0));
}

void Joystick::OnPointerDown(const PointerEvent& event) {
    if (IsHeld()) return;
    finger = event.finger;
    if (!base) return;
    baseShift = Frame().ScreenToLocal(event.position) - Vec2(base->LocalPosition());
    base->SetLocalPosition(base->LocalPosition() + Vec3(baseShift, 0));
}

void Joystick::OnPointerUp(const PointerEvent& event) {
    if (event.finger == finger) Release();
}

void Joystick::OnDrag(const PointerEvent& event) {
    if (event.finger == finger) Deflect((event.position - event.pressPosition) / radius);
}

void Joystick::Deflect(Vec2 deflection) {
    // Only lengths above 1 are cut: with a radius of 110, a drag of 55 gives 0.5 and one of 220
    // gives 1.
    value = deflection / std::max(glm::length(deflection), 1.0f);
    if (knob) RectTransform::Of(knob).SetAnchoredPosition(value * radius);
    // The knob follows the finger, but a slight tremble of it walks nobody.
    if (glm::length(value) < deadZone) value = Vec2(0);
}

}  // namespace Engine
