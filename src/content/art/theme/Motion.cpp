#include "content/art/theme/Theme.h"
#include "engine/render/Screen.h"
#include "engine/tween/Ease.h"

#include <cmath>

using namespace Engine;

namespace Theme {
namespace {

/// Poses its object by the real seconds since it was last switched on.
class Motion final : public Component {
public:
    using Pose = std::function<void(Object&, float)>;

    explicit Motion(Pose pose, float seconds = Infinity) : pose(std::move(pose)), seconds(seconds) {}

private:
    void OnEnable() override { pose(Owner(), age = 0); }
    void Update() override {
        if (age < seconds) pose(Owner(), age += Time::UnscaledDelta());
    }

    Pose pose;
    float seconds;
    float age = 0;
};

/// The mirror, on each axis, that keeps all of what is drawn within the screen: as it was made where that fits, else
/// turned over about `origin`. `low` and `high` are where it reaches, at both ends of its motion, as it now faces.
Vec2 FacingIntoScreen(Vec2 origin, const Rect& low, const Rect& high, Vec2 mirror) {
    const Rect reach{glm::min(low.min, high.min), glm::max(low.max, high.max)};
    const Vec2 screen = Screen::Size();
    for (int axis = 0; axis < 2; ++axis) {
        // How far past the sides it would reach as it was made, and turned over.
        float from = reach.min[axis], to = reach.max[axis];
        if (mirror[axis] < 0) std::tie(from, to) = std::pair(2 * origin[axis] - to, 2 * origin[axis] - from);
        const auto past = [&](float low, float high) {
            return std::max(0.0f, -low) + std::max(0.0f, high - screen[axis]);
        };
        mirror[axis] = past(2 * origin[axis] - to, 2 * origin[axis] - from) < past(from, to) ? -1.0f : 1.0f;
    }
    return mirror;
}

float Wave(float age, float period) { return std::sin(age / period * 2 * Pi); }

ObjectRef Animate(ObjectRef object, Motion::Pose pose, float seconds = Infinity) {
    return object->Add<Motion>(std::move(pose), seconds);
}

}  // namespace

ObjectRef SpringIn(ObjectRef object, float delay) {
    constexpr float Seconds = 0.32f;
    // What is to come later must be out of sight until then.
    float from = delay > 0 ? 0.01f : 0.84f;
    auto pose = [=](Object& o, float age) {
        float t = Clamp01((age - delay) / Seconds);
        o.SetLocalScale(Lerp(from, 1.0f, Evaluate(Ease::OutQuad, 2 * t)) + (t < 1 ? 0.045f * std::sin(t * Pi) : 0));
    };
    return Animate(object, pose, delay + Seconds);
}

ObjectRef Pulse(ObjectRef object, float amount) {
    return Animate(object, [amount, rest = object->LocalScale()](Object& o, float age) {
        o.SetLocalScale(rest * (1 + amount * Wave(age, 1)));
    });
}

ObjectRef Bob(ObjectRef object, float height) {
    // Moves by differences, so that anchoring may shift the object meanwhile.
    return Animate(object, [height, lifted = 0.0f](Object& o, float age) mutable {
        float lift = height * Wave(age, 1.8f);
        o.SetLocalPosition(o.LocalPosition() + AxisY * (lift - std::exchange(lifted, lift)));
    });
}

ObjectRef Wiggle(ObjectRef object, float degrees) {
    return Animate(object, [degrees, rest = object->LocalRotation()](Object& o, float age) {
        o.SetLocalRotation(rest * Euler(0, 0, degrees * Wave(age, 0.22f) * Clamp01(Wave(age, 1.8f))));
    });
}

ObjectRef Spin(ObjectRef object, Vec3 degreesPerSecond) {
    return Animate(object, [degreesPerSecond, rest = object->LocalRotation()](Object& o, float age) {
        o.SetLocalRotation(rest * Euler(degreesPerSecond * age));
    });
}

ObjectRef Hand(ObjectRef parent, Name name, const Spot& spot) {
    constexpr float Beat = 0.8f;
    constexpr float Size = 190;
    const Vec2 fingertip{0.375f, 0.95f};

    ObjectRef hand = Group(parent, name, spot.Or(Vec2(1)));
    auto ripple = Image(hand, "Ripple", Sprites::ThinRing(), At::Size(150));
    Animate(ripple, [ripple](Object& o, float age) {
        float t = Repeat(age / Beat + 0.5f, 1);
        o.SetLocalScale(0.2f + Evaluate(Ease::OutCubic, t));
        ripple->color.a = 1 - t;
    });
    auto glove = Image(hand, "Glove", Sprites::Hand(), At::Size(Size));
    glove->Frame().SetPivot(fingertip);
    // Mirrored about the fingertip on each axis where it would reach past a side of the screen, so that a hand that
    // points at a control by an edge comes from the inner side, whatever the shape of the window.
    Animate(glove, [mirror = Vec2(1)](Object& o, float age) mutable {
        const auto pose = [&o](Vec2 mirror, float raised) {
            o.SetLocalPose(Vec3(Vec2(24, -24) * mirror * raised, 0),
                           Euler(0, 0, (38 - 10 * raised) * mirror.x * mirror.y));
            o.SetLocalScale(Vec3(mirror * (0.88f + 0.16f * raised), 1));
            return RectTransform::Of(&o).ScreenRect();
        };
        mirror = FacingIntoScreen(Vec2(o.Parent()->Position()), pose(mirror, 0), pose(mirror, 1), mirror);
        pose(mirror, std::abs(std::cos(age / Beat * Pi)));
    });
    return hand;
}

}  // namespace Theme
