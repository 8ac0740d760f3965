/*
 * Runs coroutines over many frames from one list per run. Start lists a routine and resumes it at
 * once; when it awaits a Pause, await_suspend finds it through the scheduler's current entry and
 * notes where and for what it waits. ResumeDue and ResumeEndOfFrame pass over the list, resume
 * what is due and then free what is over. Stopping just sets a flag, so a routine that stops
 * itself still runs on to its next pause.
 */
#include "engine/routine/Routine.h"

#include "engine/base/Log.h"
#include "engine/base/Run.h"
#include "engine/scene/Component.h"

namespace Engine {

struct Detail::RunningRoutine : Tracked {
    // root must stay declared before waiting: members are initialised in that order, and the
    // parameter has been moved from by then.
    RunningRoutine(Component& owner, Routine routine) : owner(&owner), root(std::move(routine)), waiting(root.frame) {}

    bool IsOver() const { return stopped || !owner; }
    bool IsDue();
    void Resume();
    void Fail();

    Ref<Component> owner;
    Routine root;
    std::coroutine_handle<> waiting;  ///< The innermost routine, where it goes on.
    Pause pause = NextFrame();
    std::int64_t pausedInFrame = 0;
    bool stopped = false;
};

namespace {

using Detail::RunningRoutine;

/// Keeps rounding in the summed steps from costing a wait one step more.
constexpr double WaitSlack = 1e-5;

// A stopped routine may still be on the call stack, so frames are freed only between passes.
struct Scheduler {
    std::vector<std::unique_ptr<RunningRoutine>> routines;
    RunningRoutine* current = nullptr;
};

template <class Test> void ResumeWhere(Test isDue) {
    auto& routines = PerRun<Scheduler>().routines;
    // A resumed routine may start others and so grow the list. The count taken beforehand leaves
    // those for the next pass, and an index survives the reallocation.
    for (std::size_t i = 0, count = routines.size(); i < count; ++i) {
        RunningRoutine& routine = *routines[i];
        try {
            if (!routine.IsOver() && isDue(routine)) routine.Resume();
        } catch (...) {
            // Reached when a WaitUntil condition throws; what a routine's body throws is kept in
            // its promise and handled in Resume.
            routine.Fail();
        }
    }
    std::erase_if(routines, [](const auto& routine) { return routine->IsOver(); });
}

}  // namespace

bool RunningRoutine::IsDue() {
    // The frame in which a wait began does not count: WaitFrames(1) from frame 10 is passed over
    // in frame 10 and due in frame 11.
    if (pausedInFrame == Time::FrameCount()) return false;
    switch (pause.kind) {
    // Wait(0.05) with steps of 0.02 leaves 0.03, 0.01 and then -0.01, so it is due on the third.
    case Pause::Kind::Seconds: return (pause.amount -= Time::Delta()) <= WaitSlack;
    case Pause::Kind::RealSeconds: return (pause.amount -= Time::UnscaledDelta()) <= WaitSlack;
    case Pause::Kind::Frames: return --pause.amount <= 0;
    case Pause::Kind::Condition: return pause.condition();
    case Pause::Kind::EndOfFrame: break;
    }
    return false;
}

void RunningRoutine::Resume() {
    Scheduler& scheduler = PerRun<Scheduler>();
    // A routine may start another from its body, so the outer one is put back for its own next
    // pause.
    RunningRoutine* outer = std::exchange(scheduler.current, this);
    waiting.resume();
    scheduler.current = outer;

    if (!root.frame.done()) return;
    stopped = true;
    try {
        root.await_resume();
    } catch (...) {
        Fail();
    }
}

void RunningRoutine::Fail() {
    stopped = true;
    const Component& component = *owner;
    Faults::RecordCurrent(fmt::format("a routine of {} on {}", TypeName(typeid(component)), component.Owner().Path()));
}

void Pause::await_suspend(std::coroutine_handle<> waiting) const {
    RunningRoutine& routine = *PerRun<Scheduler>().current;
    routine.waiting = waiting;
    // Copied, because IsDue counts the amount down.
    routine.pause = *this;
    routine.pausedInFrame = Time::FrameCount();
}

bool RoutineHandle::IsRunning() const { return running && !running.As<RunningRoutine>()->IsOver(); }

void RoutineHandle::Stop() {
    if (running) running.As<RunningRoutine>()->stopped = true;
}

RoutineHandle Routines::Start(Component& owner, Routine routine) {
    if (!owner.IsActive()) return {};
    auto& routines = PerRun<Scheduler>().routines;
    RunningRoutine& started = *routines.emplace_back(std::make_unique<RunningRoutine>(owner, std::move(routine)));
    started.Resume();
    return RoutineHandle(&started);
}

void Routines::StopAll(const Component& owner) {
    for (const auto& routine : PerRun<Scheduler>().routines)
        if (routine->owner.Peek() == &owner) routine->stopped = true;
}

void Routines::ResumeDue() {
    ResumeWhere([](RunningRoutine& routine) { return routine.IsDue(); });
}

void Routines::ResumeEndOfFrame() {
    ResumeWhere([](RunningRoutine& routine) { return routine.pause.kind == Pause::Kind::EndOfFrame; });
}

}  // namespace Engine
