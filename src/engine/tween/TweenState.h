#pragma once

#include "engine/base/Time.h"
#include "engine/tween/Tween.h"

namespace Engine::Detail {

/// What a Tween names: one value over time, or a sequence of other tweens.
struct TweenState {
    struct Child {
        double at;
        std::shared_ptr<TweenState> tween;
    };

    /// Starts a tween; `apply` takes the eased progress.
    static std::shared_ptr<TweenState> Launch(Lifetime owner, float seconds, std::function<void(float)> apply);

    bool IsAlive() const { return !killed && owner; }
    double TotalSeconds() const { return delay + duration * loops; }
    /// Moves to a time since the start, delay included, and raises the callbacks.
    void Seek(double seconds);
    /// Shows a moment of one loop, without callbacks of its own.
    void Show(double seconds, bool backward);
    void Reset();

    Lifetime owner;
    double duration = 0;
    double delay = 0;
    Ease ease = Ease::OutQuad;
    int loops = 1;
    LoopMode loopMode = LoopMode::Restart;
    bool realtime = false;

    std::function<void()> readStart;
    std::function<void(float)> apply;
    long double from = 0;  ///< The ends of a tween of one number; wide enough for any 64-bit integer.
    long double to = 0;
    std::vector<Child> children;
    double lastAppendedAt = 0;
    Callback<> onStep;
    Callback<> onComplete;

    double elapsed = 0;
    int loop = 0;
    std::int64_t startedInFrame = Time::FrameCount();
    bool playing = true;
    bool begun = false;
    bool finished = false;
    bool killed = false;
    bool listed = false;
    bool nested = false;
};

}  // namespace Engine::Detail
