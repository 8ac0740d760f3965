/*
 * Moves tweens through time. Once a step, Advance adds the frame's time to the running ones and
 * calls Seek, which finds the loop, has the start value read on first use and raises the
 * callbacks. Show turns a moment of one loop into eased progress for `apply` and for the children
 * of a sequence, which are driven by their parent and not from the list. Handles and the list
 * share each TweenState; killing only sets a flag, and entries leave the list at the end of
 * Advance.
 */
#include "engine/tween/Tween.h"

#include "engine/base/Run.h"
#include "engine/tween/TweenState.h"

#include <algorithm>
#include <ranges>

namespace Engine {

using Detail::TweenState;

namespace {

// Summed frame times can fall just short of an end or a child's start, so this many seconds count
// as reached.
constexpr double EndSlack = 1e-5;

struct RunningTweens {
    std::vector<std::shared_ptr<TweenState>> list;
};

// The flag mirrors membership in the list, since a tween listed twice would advance twice a step.
void Enlist(const std::shared_ptr<TweenState>& tween) {
    if (!std::exchange(tween->listed, true)) PerRun<RunningTweens>().list.push_back(tween);
}

}  // namespace

std::shared_ptr<TweenState> TweenState::Launch(Lifetime owner, float seconds, std::function<void(float)> apply) {
    auto tween = std::make_shared<TweenState>();
    tween->owner = owner;
    tween->duration = std::max(seconds, 0.0f);
    tween->apply = std::move(apply);
    Enlist(tween);
    return tween;
}

// Elapsed time is stored even when the delay is not over, so that it can add up. Reset leaves
// `begun` set, so a replay uses the start value read the first time.
void TweenState::Seek(double seconds) {
    elapsed = seconds;
    const double time = std::max(seconds - delay, 0.0);
    if (seconds + EndSlack < delay || finished || !IsAlive()) return;
    if (!std::exchange(begun, true) && readStart) readStart();

    // With a duration of 2 and 3 loops, time 5 gives loop 2 and 1 second within it. A duration of
    // 0 is at its end at once unless it loops forever.
    const bool isLast = loops != Tween::Forever && time + EndSlack >= duration * loops;
    const int reached = isLast ? loops - 1 : duration > 0 ? int(time / duration) : 0;
    const auto isBackward = [&] { return loopMode == LoopMode::Yoyo && loop % 2 == 1; };
    // A long step may pass whole loops. A plain tween can skip them, but a sequence plays each to
    // its end so that its children's callbacks are not lost, then resets the children for the next
    // one.
    for (; loop < reached; ++loop) {
        if (children.empty()) continue;
        Show(isBackward() ? 0 : duration, isBackward());
        if (loopMode == LoopMode::Restart) Show(0, true);
        for (const Child& child : children) child.tween->Reset();
    }

    const double within = isLast ? duration : time - duration * loop;
    // Marked first, so that a callback may restart it.
    if (isLast) finished = true, playing = false;
    Show(isBackward() ? duration - within : within, isBackward());
    onStep();
    // Checked again, as onStep may have restarted or killed the tween.
    if (isLast && finished && !killed) onComplete();
}

void TweenState::Show(double seconds, bool backward) {
    // A duration of 0 has no fraction to ease, so the direction picks the end.
    const float progress = duration > 0 ? Evaluate(ease, float(seconds / duration)) : backward ? 0.0f : 1.0f;
    if (apply) apply(progress);

    const double position = progress * duration;
    // Children are undone last to first, so where two drive the same value the earlier one's start
    // prevails. Those not begun have no start value to return to. They are shown and not sought,
    // so their step and completion callbacks stay silent.
    if (backward) {
        for (const auto& [at, child] : children | std::views::reverse)
            if (child->begun && child->IsAlive() && position < at + child->TotalSeconds())
                child->Show(std::clamp(position - at - child->delay, 0.0, child->duration), true);
        return;
    }
    // By index and by value: a callback may append to this sequence.
    for (std::size_t i = 0; i < children.size() && !killed; ++i) {
        const Child child = children[i];
        if (position + EndSlack >= child.at) child.tween->Seek(position - child.at);
    }
}

void TweenState::Reset() {
    elapsed = 0;
    loop = 0;
    finished = false;
    for (const Child& child : children) child.tween->Reset();
}

Tween::operator bool() const { return state && state->IsAlive(); }

bool Tween::IsPlaying() const { return *this && state->playing; }

Tween& Tween::SetEase(Ease ease) {
    if (state) state->ease = ease;
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    if (state) state->delay = std::max(seconds, 0.0f);
    return *this;
}

Tween& Tween::SetLoops(int count, LoopMode mode) {
    if (!state) return *this;
    // Any negative count means forever, and 0 plays once.
    state->loops = count < 0 ? Forever : std::max(count, 1);
    state->loopMode = mode;
    return *this;
}

Tween& Tween::SetRealtime() {
    if (state) state->realtime = true;
    return *this;
}

Tween& Tween::OnStep(Callback<> callback) {
    if (state) state->onStep = std::move(callback);
    return *this;
}

// Replaces the callback set before; on a tween from Tweens::Delay that is the delayed action
// itself.
Tween& Tween::OnComplete(Callback<> callback) {
    if (state) state->onComplete = std::move(callback);
    return *this;
}

void Tween::Play() {
    if (!*this || state->finished) return;
    state->playing = true;
    // Advance may have dropped it from the list while it was paused or finished.
    Enlist(state);
}

void Tween::Pause() {
    if (state) state->playing = false;
}

void Tween::Rewind() {
    if (!*this) return;
    // Before it has begun there is no start value to show.
    if (state->begun) state->Show(0, true);
    state->Reset();
    // Keeps a tween restarted from a callback from advancing again in the same frame.
    state->startedInFrame = Time::FrameCount();
    Pause();
}

void Tween::Restart() {
    Rewind();
    Play();
}

void Tween::Restart(long double from, long double to) {
    if (!*this) return;
    // Set before the restart, whose Rewind shows the new `from` at once if the tween has begun.
    state->from = from;
    state->to = to;
    Restart();
}

// A delay of 0.5 and 3 loops of 2 seconds seek to 6.5. An endless tween has no such time and is
// left alone, and one already finished does not raise its callback again.
void Tween::Complete() {
    // A callback may overwrite this handle.
    if (const auto tween = state; *this && tween->loops != Forever) tween->Seek(tween->TotalSeconds());
}

void Tween::Kill() {
    if (state) state->killed = true;
}

Tween& Tween::Append(const Tween& next) {
    if (!state) return *this;
    state->lastAppendedAt = state->duration;
    return Join(next);
}

Tween& Tween::Join(const Tween& alongside) { return state ? Insert(float(state->lastAppendedAt), alongside) : *this; }

// Children stay sorted by start, and equal starts keep the order of insertion. The length is taken
// from the child now, so set its delay and loops before putting it in.
Tween& Tween::Insert(float at, const Tween& child) {
    if (!state || !child.state) return *this;
    if (child.state->loops == Forever) throw std::logic_error("a sequence cannot hold an endless tween");
    child.state->nested = true;
    auto& children = state->children;
    children.insert(std::ranges::upper_bound(children, at, {}, &TweenState::Child::at), {at, child.state});
    state->duration = std::max(state->duration, at + child.state->TotalSeconds());
    return *this;
}

Tween& Tween::AppendInterval(float seconds) {
    if (!state) return *this;
    // A Join after an interval starts where the interval does, not where it ends.
    state->lastAppendedAt = state->duration;
    state->duration += seconds;
    return *this;
}

Tween& Tween::AppendCallback(Lifetime owner, std::function<void()> action) {
    return Append(Tweens::Delay(owner, 0, std::move(action)));
}

// Marks without erasing, so a callback may call it while Advance walks the list.
void Tweens::Kill(Lifetime target) {
    if (!target) return;
    for (const auto& tween : PerRun<RunningTweens>().list)
        if (tween->owner == target) tween->killed = true;
}

void Tweens::Advance() {
    auto& list = PerRun<RunningTweens>().list;
    // By index and up to the old size: callbacks may add tweens, which can move the list's
    // storage, and the new ones wait for the next step.
    for (std::size_t i = 0, count = list.size(); i < count; ++i) {
        TweenState& tween = *list[i];
        const float seconds = tween.realtime ? Time::UnscaledDelta() : Time::Delta();
        if (!tween.playing || tween.nested || seconds == 0 || tween.startedInFrame == Time::FrameCount()) continue;
        try {
            tween.Seek(tween.elapsed + seconds);
        } catch (...) {
            // A tween that throws ends alone, and the rest still advance.
            tween.killed = true;
            Faults::RecordCurrent("a tween");
        }
    }
    std::erase_if(list, [](const auto& tween) {
        // A paused tween stays within reach of Kill for as long as a handle could resume it.
        const bool idle = tween->finished || (!tween->playing && tween.use_count() == 1);
        // Cleared on removal, so that Play can enlist the tween again.
        tween->listed = tween->IsAlive() && !tween->nested && !idle;
        return !tween->listed;
    });
}

}  // namespace Engine
