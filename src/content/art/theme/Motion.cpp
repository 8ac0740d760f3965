#include "content/art/theme/Theme.h"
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
    Animate(glove, [](Object& o, float age) {
        float raised = std::abs(std::cos(age / Beat * Pi));
        o.SetLocalPose(Vec3(24, -24, 0) * raised, Euler(0, 0, 38 - 10 * raised));
        o.SetLocalScale(0.88f + 0.16f * raised);
    });
    return hand;
}

}  // namespace Theme
