#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

/// A change of its object's scale that a scene sets up and the rules play.
class TweenAnimation final : public Engine::Component {
public:
    TweenAnimation(Engine::Vec3 from, Engine::Vec3 to, float seconds, Engine::Ease ease = Engine::Ease::OutBack)
        : from(from), to(to), seconds(seconds), ease(ease) {}

    /// From the beginning.
    void Play() {
        Rewind();
        tween = Engine::Tweens::Scale(this, to, seconds).SetEase(ease);
    }

    /// From wherever it is.
    void PlayBackwards() {
        tween.Kill();
        tween = Engine::Tweens::Scale(this, from, seconds);
    }

    void Rewind() {
        tween.Kill();
        Owner().SetLocalScale(from);
    }

private:
    Engine::Vec3 from;
    Engine::Vec3 to;
    float seconds;
    Engine::Ease ease;
    Engine::Tween tween;
};
