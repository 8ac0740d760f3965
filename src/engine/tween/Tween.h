#pragma once

#include "engine/base/Color.h"
#include "engine/base/Event.h"
#include "engine/base/Math.h"
#include "engine/tween/Ease.h"

#include <memory>

namespace Engine {

class AudioSource;
class CanvasGroup;
class Graphic;
class Image;

namespace Detail {
struct TweenState;
}

enum class LoopMode { Restart, Yoyo };

/// Names a running animation of a value. Dropping the handle does not stop it; an empty one ignores every call.
///
/// A tween plays from the step after it is made, reads its start value when its delay ends, runs on while
/// its target is inactive, ends with its target and lands exactly on its end value. A finished tween can
/// be restarted; a killed one cannot.
class Tween {
public:
    static constexpr int Forever = -1;

    Tween() = default;
    explicit Tween(std::shared_ptr<Detail::TweenState> state) : state(std::move(state)) {}

    /// Made, not killed, and its target is alive.
    explicit operator bool() const;
    bool IsPlaying() const;

    Tween& SetEase(Ease ease);  ///< OutQuad unless set; Linear for a sequence.
    Tween& SetDelay(float seconds);
    Tween& SetLoops(int count, LoopMode mode = LoopMode::Restart);
    Tween& SetRealtime();  ///< Ignores the time scale.
    template <class Owner, class Function> Tween& OnStep(Owner owner, Function function) {
        return OnStep(Callback<>(owner, std::move(function)));
    }
    template <class Owner, class Function> Tween& OnComplete(Owner owner, Function function) {
        return OnComplete(Callback<>(owner, std::move(function)));
    }
    Tween& OnStep(Callback<> callback);
    Tween& OnComplete(Callback<> callback);

    void Play();
    void Pause();
    /// Back to the start value, paused.
    void Rewind();
    void Restart();
    /// Jumps to the end value and runs the completion callback.
    void Complete();
    /// Stops where it is, without the completion callback.
    void Kill();
    /// Plays a tween of one number again between new ends.
    void Restart(long double from, long double to);

    // A sequence takes over the tweens put into it; they must not loop forever.
    Tween& Append(const Tween& next);
    Tween& Join(const Tween& alongside);  ///< Starts together with the last one appended.
    Tween& Insert(float at, const Tween& child);
    Tween& AppendInterval(float seconds);
    Tween& AppendCallback(Lifetime owner, std::function<void()> action);

private:
    std::shared_ptr<Detail::TweenState> state;
};

namespace Tweens {

Tween Float(Lifetime owner, float from, float to, float seconds, std::function<void(float)> set);
Tween Int(Lifetime owner, int from, int to, float seconds, std::function<void(int)> set);
Tween Long(Lifetime owner, std::int64_t from, std::int64_t to, float seconds, std::function<void(std::int64_t)> set);
/// A delayed call that, unlike Component::After, also fires while its owner is inactive.
Tween Delay(Lifetime owner, float seconds, std::function<void()> action);
Tween Sequence(Lifetime owner);

Tween Move(ObjectRef target, Vec3 to, float seconds);
Tween LocalMove(ObjectRef target, Vec3 to, float seconds);
/// Along one axis (0 is x, 1 is y, 2 is z), leaving the others free.
Tween MoveAxis(ObjectRef target, int axis, float to, float seconds);
Tween LocalMoveAxis(ObjectRef target, int axis, float to, float seconds);
/// To Euler angles by the shorter way.
Tween Rotate(ObjectRef target, Vec3 to, float seconds);
Tween LocalRotate(ObjectRef target, Vec3 to, float seconds);
/// From the present local Euler angles (each in [0, 360)) to these, through as many turns as that takes.
Tween Spin(ObjectRef target, Vec3 to, float seconds);
Tween Scale(ObjectRef target, Vec3 to, float seconds);
inline Tween Scale(ObjectRef target, float to, float seconds) { return Scale(target, Vec3(to), seconds); }
/// To a world point in `hops` arcs of this height.
Tween Jump(ObjectRef target, Vec3 to, float height, int hops, float seconds);
/// A wobble that dies away and ends where it began.
Tween PunchScale(ObjectRef target, Vec3 strength, float seconds, int swings = 5);
Tween PunchPosition(ObjectRef target, Vec3 strength, float seconds, int swings = 5);
Tween PunchRotation(ObjectRef target, Vec3 degrees, float seconds, int swings = 5);
/// Through world points at an even pace, along straight lines or a smooth curve.
Tween Path(ObjectRef target, std::vector<Vec3> points, float seconds, bool smooth = false);

Tween AnchoredMove(ObjectRef target, Vec2 to, float seconds);
Tween AnchoredMoveAxis(ObjectRef target, int axis, float to, float seconds);
Tween Fade(Ref<Graphic> target, float alpha, float seconds);
Tween Fade(Ref<CanvasGroup> target, float alpha, float seconds);
Tween Tint(Ref<Graphic> target, Color to, float seconds);
Tween Fill(Ref<Image> target, float amount, float seconds);
Tween Volume(Ref<AudioSource> target, float volume, float seconds);

/// Kills the tweens whose target or owner is exactly `target`: an object for the moves, a component for the rest.
void Kill(Lifetime target);

/// The World calls it once a step.
void Advance();

}  // namespace Tweens

}  // namespace Engine
