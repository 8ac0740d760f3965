/*
 * Keeps a component's state in step with its object's activation and its own switch, and starts
 * and stops its routines. Refresh compares the wanted state with the last one and calls Awake,
 * OnEnable or OnDisable through Notify, which records an exception so that the caller can carry on
 * with other components.
 */
#include "engine/scene/Component.h"

#include "engine/base/Log.h"
#include "engine/scene/SceneSystem.h"

namespace Engine {

namespace {

Routine CallAfter(Pause (*wait)(float), float seconds, std::function<void()> action) {
    co_await wait(seconds);
    action();
}

Routine CallEvery(float seconds, std::function<void()> action) {
    for (;;) {
        // Each wait begins after the last action, so Every(0.05) with steps of 0.02 acts on each
        // third step.
        co_await Wait(seconds);
        action();
    }
}

}  // namespace

Object* Detail::OwnerOf(const Component* component) noexcept { return component ? &component->Owner() : nullptr; }

void Component::SetEnabled(bool enabled) {
    lifecycle.enabled = enabled;
    // Without an owner, as in a constructor, the switch is just stored, for a later Refresh to
    // read.
    if (ownerObject) Refresh();
}

void Component::Remove() { SceneSystem::Get().QueueRemove(*this); }

// Any callback may switch the object again, so each step looks at the state afresh.
void Component::Refresh() {
    // The flag is set before Awake runs, so a nested Refresh cannot wake the component twice. A
    // disabled component wakes too.
    if (IsActive() && !std::exchange(lifecycle.awake, true)) Notify(&Component::Awake, "Awake");
    if (!IsActive()) StopAllRoutines();

    const bool live = IsActive() && lifecycle.enabled;
    // If Awake switches the object off, live is still false here, and OnEnable is left out.
    if (live == std::exchange(lifecycle.live, live)) return;
    if (live) {
        SceneSystem::Get().Enlist(*this);
        Notify(&Component::OnEnable, "OnEnable");
    } else {
        Notify(&Component::OnDisable, "OnDisable");
    }
}

void Component::Notify(void (Component::*callback)(), const char* name) {
    try {
        (this->*callback)();
    } catch (...) {
        Faults::RecordCurrent(fmt::format("{}::{} on {}", TypeName(typeid(*this)), name, Owner().Path()));
    }
}

RoutineHandle Component::StartRoutine(Routine routine) { return Routines::Start(*this, std::move(routine)); }

void Component::RestartRoutine(RoutineHandle& handle, Routine routine) {
    handle.Stop();
    // On an inactive object this empties the handle.
    handle = StartRoutine(std::move(routine));
}

void Component::StopAllRoutines() { Routines::StopAll(*this); }

RoutineHandle Component::After(float seconds, std::function<void()> action) {
    return StartRoutine(CallAfter(Wait, seconds, std::move(action)));
}

RoutineHandle Component::AfterRealtime(float seconds, std::function<void()> action) {
    return StartRoutine(CallAfter(WaitRealtime, seconds, std::move(action)));
}

RoutineHandle Component::Every(float seconds, std::function<void()> action) {
    return StartRoutine(CallEvery(seconds, std::move(action)));
}

}  // namespace Engine
