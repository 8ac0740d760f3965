/*
 * Builds the ready-made tweens, each a thin wrapper around TweenState::Launch. Those that start
 * from a present value go through FromCurrent, reached by Animate for properties of an object and
 * by FieldTo for fields of a component. Those with both ends given go through Count, which keeps
 * them in the state so that Tween::Restart can change them. The functions passed along compute
 * each value from the start and the eased progress, not from the last value shown, so no error
 * builds up over the steps.
 */
#include "engine/audio/AudioSource.h"
#include "engine/base/Curve.h"
#include "engine/tween/TweenState.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

#include <cmath>

namespace Engine::Tweens {

using Detail::TweenState;

namespace {

/// Not clamped, since an ease may overshoot, and exact at the end.
template <class T> T Mix(const T& from, const T& to, float t) { return t == 1 ? to : from + (to - from) * t; }

/// A tween of something that `get` reads when it begins; `show` takes that start value and the progress.
template <class Getter, class Shower> Tween FromCurrent(Lifetime owner, float seconds, Getter get, Shower show) {
    // Both functions share this cell. The read made here only fills it, so the target is already
    // used at the call; readStart overwrites it when the delay ends.
    const auto start = std::make_shared<decltype(get())>(get());
    const auto tween = TweenState::Launch(owner, seconds, [start, show](float t) { show(*start, t); });
    tween->readStart = [start, get] { *start = get(); };
    return Tween(tween);
}

/// One property of an object.
template <class Value> struct PropertyOf {
    Value (*get)(const Object&);
    void (*set)(Object&, Value);
};
using Property = PropertyOf<Vec3>;
using RotationProperty = PropertyOf<Quat>;

constexpr Property WorldPosition{[](const Object& o) { return o.Position(); },
                                 [](Object& o, Vec3 v) { o.SetPosition(v); }};
constexpr Property LocalPosition{[](const Object& o) { return o.LocalPosition(); },
                                 [](Object& o, Vec3 v) { o.SetLocalPosition(v); }};
constexpr Property LocalEuler{[](const Object& o) { return o.LocalEuler(); },
                              [](Object& o, Vec3 v) { o.SetLocalEuler(v); }};
constexpr Property LocalScale{[](const Object& o) { return o.LocalScale(); },
                              [](Object& o, Vec3 v) { o.SetLocalScale(v); }};
// Padded with a z of 0 so that the Vec3 helpers serve it too; z is dropped again on writing. The
// target needs a RectTransform.
constexpr Property AnchoredPosition{[](const Object& o) { return Vec3(o.Get<RectTransform>()->AnchoredPosition(), 0); },
                                    [](Object& o, Vec3 v) { o.Get<RectTransform>()->SetAnchoredPosition(Vec2(v)); }};
constexpr RotationProperty WorldRotation{[](const Object& o) { return o.Rotation(); },
                                         [](Object& o, Quat q) { o.SetRotation(q); }};
constexpr RotationProperty LocalRotation{[](const Object& o) { return o.LocalRotation(); },
                                         [](Object& o, Quat q) { o.SetLocalRotation(q); }};

// Binds a property to a shape, a function from the start value and the progress to the value to
// set. Progress may lie outside 0 to 1 with an ease that overshoots, so a shape must cope with
// that.
template <class Value, class Shape>
Tween Animate(ObjectRef target, PropertyOf<Value> property, float seconds, Shape shape) {
    return FromCurrent(
        target, seconds, [=] { return property.get(*target); },
        [=](Value start, float t) { property.set(*target, shape(start, t)); });
}

Tween To(ObjectRef target, Property property, Vec3 to, float seconds) {
    return Animate(target, property, seconds, [to](Vec3 start, float t) { return Mix(start, to, t); });
}

// Reads the whole value afresh at every step and replaces one component, so a tween of x and
// another of y can run on the same object without undoing each other.
Tween AxisTo(ObjectRef target, Property property, int axis, float to, float seconds) {
    return Animate(target, property, seconds, [=](Vec3 start, float t) {
        Vec3 value = property.get(*target);
        value[axis] = Mix(start[axis], to, t);
        return value;
    });
}

// `swings` counts half waves, each to the other side of the start. With 5 of them, t = 0.1 is the
// first peak, at 0.9 of the strength; at t = 1 the factor is 0, which brings back the start. The
// ease is linear to keep the swings evenly spaced.
Tween Punch(ObjectRef target, Property property, Vec3 strength, float seconds, int swings) {
    const auto wobble = [=](Vec3 start, float t) {
        return start + strength * (std::sin(t * Pi * float(swings)) * (1 - t));
    };
    return Animate(target, property, seconds, wobble).SetEase(Ease::Linear);
}

// At t = 1.1 the first tenth of the arc is applied once more on top of `to`, and at -0.1 it is
// taken off `from`. The conjugate undoes a rotation only for unit quaternions, so both ends must
// be normalized.
Quat Turn(Quat from, Quat to, float t) {
    if (t >= 0 && t <= 1) return Slerp(from, to, t);
    // Past an end, it goes on by the same arc.
    return t > 1 ? Slerp(from, to, t - 1) * glm::conjugate(from) * to
                 : from * glm::conjugate(Slerp(from, to, -t)) * from;
}

/// To Euler angles by the shorter way.
Tween TurnTo(ObjectRef target, RotationProperty property, Vec3 to, float seconds) {
    const Quat end = Euler(to);
    return Animate(target, property, seconds, [end](Quat start, float t) { return Turn(start, end, t); });
}

// `field` must return a reference, since the same call serves to read and to assign. Value(...)
// copies what it reads, so the start does not change as the field is written.
template <class Target, class Value, class Field>
Tween FieldTo(Ref<Target> target, Field field, Value to, float seconds) {
    return FromCurrent(
        target, seconds, [=] { return Value(field(*target)); },
        [=](Value start, float t) { field(*target) = Mix(start, to, t); });
}

// Starts with no `apply`, because that function needs the state that Launch makes.
template <class Number>
Tween Count(Lifetime owner, Number from, Number to, float seconds, std::function<void(Number)> set) {
    const auto tween = TweenState::Launch(owner, seconds, {});
    tween->from = from;
    tween->to = to;
    // Holds the state by plain reference: the function lives inside that state, and a shared
    // pointer would form a cycle that is never freed.
    tween->apply = [&state = *tween, set = std::move(set)](float t) {
        // The ends are read anew each time, so new ones from Restart take effect. Whole numbers
        // are rounded and not cut: from 0 to 10, progress 0.26 gives 2.6 and so 3.
        const long double value = Mix(state.from, state.to, t);
        set(Number(std::is_integral_v<Number> ? std::nearbyint(value) : value));
    };
    return Tween(tween);
}

}  // namespace

Tween Float(Lifetime owner, float from, float to, float seconds, std::function<void(float)> set) {
    return Count(owner, from, to, seconds, std::move(set));
}

Tween Int(Lifetime owner, int from, int to, float seconds, std::function<void(int)> set) {
    return Count(owner, from, to, seconds, std::move(set));
}

Tween Long(Lifetime owner, std::int64_t from, std::int64_t to, float seconds, std::function<void(std::int64_t)> set) {
    return Count(owner, from, to, seconds, std::move(set));
}

// Animates nothing; the action is its completion callback, so Kill cancels it and Complete runs it
// early. With 0 seconds it still waits for a later frame.
Tween Delay(Lifetime owner, float seconds, std::function<void()> action) {
    return Tween(TweenState::Launch(owner, seconds, {})).OnComplete(owner, std::move(action));
}

// Its length is 0 until tweens are put in, so fill it before it first advances, or it finishes at
// once. Any other ease would bend the timing of all its children.
Tween Sequence(Lifetime owner) { return Tween(TweenState::Launch(owner, 0, {})).SetEase(Ease::Linear); }

Tween Move(ObjectRef target, Vec3 to, float seconds) { return To(target, WorldPosition, to, seconds); }
Tween LocalMove(ObjectRef target, Vec3 to, float seconds) { return To(target, LocalPosition, to, seconds); }
// Mixes the angles as plain numbers: from 0 to 720 makes two full turns, where LocalRotate would
// see no difference between the ends.
Tween Spin(ObjectRef target, Vec3 to, float seconds) { return To(target, LocalEuler, to, seconds); }
Tween Scale(ObjectRef target, Vec3 to, float seconds) { return To(target, LocalScale, to, seconds); }
Tween AnchoredMove(ObjectRef target, Vec2 to, float seconds) { return To(target, AnchoredPosition, {to, 0}, seconds); }

Tween MoveAxis(ObjectRef target, int axis, float to, float seconds) {
    return AxisTo(target, WorldPosition, axis, to, seconds);
}

Tween LocalMoveAxis(ObjectRef target, int axis, float to, float seconds) {
    return AxisTo(target, LocalPosition, axis, to, seconds);
}

Tween AnchoredMoveAxis(ObjectRef target, int axis, float to, float seconds) {
    return AxisTo(target, AnchoredPosition, axis, to, seconds);
}

Tween Rotate(ObjectRef target, Vec3 to, float seconds) { return TurnTo(target, WorldRotation, to, seconds); }
Tween LocalRotate(ObjectRef target, Vec3 to, float seconds) { return TurnTo(target, LocalRotation, to, seconds); }

// `hop` runs from 0 to 1 within each arc, and 4 * hop * (1 - hop) peaks at 1 halfway. With a
// height of 2 and 2 hops, t = 0.25 gives hop 0.5 and a lift of 2. At t = 1 the lift is 0, so it
// lands on `to`.
Tween Jump(ObjectRef target, Vec3 to, float height, int hops, float seconds) {
    const auto arc = [=](Vec3 start, float t) {
        const float hop = Repeat(t * float(hops), 1);
        return Mix(start, to, t) + AxisY * (4 * height * hop * (1 - hop));
    };
    return Animate(target, WorldPosition, seconds, arc).SetEase(Ease::Linear);
}

Tween PunchScale(ObjectRef target, Vec3 strength, float seconds, int swings) {
    return Punch(target, LocalScale, strength, seconds, swings);
}

Tween PunchPosition(ObjectRef target, Vec3 strength, float seconds, int swings) {
    return Punch(target, LocalPosition, strength, seconds, swings);
}

Tween PunchRotation(ObjectRef target, Vec3 degrees, float seconds, int swings) {
    return Punch(target, LocalEuler, degrees, seconds, swings);
}

Tween Path(ObjectRef target, std::vector<Vec3> points, float seconds, bool smooth) {
    // Runs again when the tween begins, so the route starts where the target is then. It works on
    // a copy, or the second run would add a second start point.
    const auto layOut = [=] {
        auto route = points;
        route.insert(route.begin(), target->Position());
        return Curve(route, smooth);
    };
    // Progress is a share of the length and not of the number of points: on a route 10 long, 0.3
    // is 3 along it.
    return FromCurrent(target, seconds, layOut,
                       [=](const Curve& curve, float t) { target->SetPosition(curve.At(curve.Length() * t)); });
}

Tween Fade(Ref<Graphic> target, float alpha, float seconds) {
    // A lambda, as a member pointer cannot reach into the nested color.
    return FieldTo(
        target, [](Graphic& graphic) -> float& { return graphic.color.a; }, alpha, seconds);
}

Tween Fade(Ref<CanvasGroup> target, float alpha, float seconds) {
    return FieldTo(target, std::mem_fn(&CanvasGroup::alpha), alpha, seconds);
}

// Assigns the whole color, alpha included, so it competes with a Fade on the same graphic, and the
// one that runs later in a step wins.
Tween Tint(Ref<Graphic> target, Color to, float seconds) {
    return FieldTo(target, std::mem_fn(&Graphic::color), to, seconds);
}

Tween Fill(Ref<Image> target, float amount, float seconds) {
    return FieldTo(target, std::mem_fn(&Image::fillAmount), amount, seconds);
}

// Writes the field alone; nothing here stops the source when the volume reaches 0.
Tween Volume(Ref<AudioSource> target, float volume, float seconds) {
    return FieldTo(target, std::mem_fn(&AudioSource::volume), volume, seconds);
}

}  // namespace Engine::Tweens
