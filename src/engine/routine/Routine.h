#pragma once

#include "engine/base/Ref.h"

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

namespace Engine {

namespace Detail {
struct RunningRoutine;
}

/// What a routine awaits. Make one with the functions below.
class Pause {
public:
    enum class Kind { Seconds, RealSeconds, Frames, Condition, EndOfFrame };

    Pause(Kind kind, double amount, std::function<bool()> condition = {})
        : kind(kind), amount(amount), condition(std::move(condition)) {}

    bool await_ready() const { return kind == Kind::Condition && condition(); }
    void await_suspend(std::coroutine_handle<> waiting) const;
    void await_resume() const {}

    Kind kind;
    double amount;
    std::function<bool()> condition;
};

/// Game seconds, stretched by the time scale; always at least until the next step.
inline Pause Wait(float seconds) { return {Pause::Kind::Seconds, seconds}; }
inline Pause WaitRealtime(float seconds) { return {Pause::Kind::RealSeconds, seconds}; }
inline Pause WaitFrames(int count) { return {Pause::Kind::Frames, double(count)}; }
inline Pause NextFrame() { return WaitFrames(1); }
/// Resumes when everything in this step has moved, so that Screen::Capture sees the finished frame.
inline Pause EndOfFrame() { return {Pause::Kind::EndOfFrame, 0}; }
/// Tests at once, then once a step. The condition may capture only `this`, Refs and numbers.
inline Pause WaitUntil(std::function<bool()> condition) { return {Pause::Kind::Condition, 0, std::move(condition)}; }

/// A coroutine that runs over several steps. Start it with Component::StartRoutine, or co_await it from
/// another routine. Take parameters by value, and never make a capturing lambda a routine.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct ReturnToCaller {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Frame finished) const noexcept { return finished.promise().caller; }
        void await_resume() const noexcept {}
    };

    struct promise_type {
        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr error;

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        ReturnToCaller final_suspend() const noexcept { return {}; }
        void return_void() const {}
        void unhandled_exception() { error = std::current_exception(); }
    };

    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, {})) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine() {
        if (frame) frame.destroy();
    }

    bool await_ready() const { return false; }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> caller) const {
        frame.promise().caller = caller;
        return frame;
    }
    void await_resume() const {
        if (frame.promise().error) std::rethrow_exception(frame.promise().error);
    }

private:
    friend struct Detail::RunningRoutine;
    explicit Routine(Frame frame) : frame(frame) {}
    Frame frame;
};

/// Names a started routine. An empty or outdated handle is harmless.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(Lifetime running) : running(running) {}

    bool IsRunning() const;
    void Stop();

private:
    Lifetime running;
};

/// The scheduler behind Component::StartRoutine.
namespace Routines {

RoutineHandle Start(Component& owner, Routine routine);
void StopAll(const Component& owner);
void ResumeDue();
void ResumeEndOfFrame();

}  // namespace Routines

}  // namespace Engine
