/*
 * Drives a state machine in which each state maps event ids to destinations and holds an ordered
 * list of borrowed actions. An event is looked up in the current state's transitions, and a
 * destination found there goes to ChangeToState, which runs the exit hooks, moves the current
 * pointer and runs the enter hooks. Those hooks and the update hooks all go through Dispatch.
 * States are added first, then Start enters one, and only then can events be sent.
 */
#include "core/base/FSM.h"

#include "engine/base/Log.h"

#include <algorithm>
#include <stdexcept>

using namespace Engine;

// The first destination stays when an event is registered twice, since emplace does not overwrite.
void FSMState::AddTransition(int eventId, FSMState* destinationState) {
    if (!transitionMap.emplace(eventId, destinationState).second)
        Log::Error(fmt::format("state {} already contains transition for {}", id, eventId));
}

FSMState* FSMState::GetTransition(int eventId) const {
    auto found = transitionMap.find(eventId);
    return found == transitionMap.end() ? nullptr : found->second;
}

// Adding never calls OnEnter, even when this state is the current one. An action made for another
// state is reported but still added.
void FSMState::AddAction(FSMAction& action) {
    if (Holds(action)) return Log::Warning("This state already contains " + TypeName(typeid(action)));
    if (action.GetOwner() != this) Log::Warning("This state doesn't own " + TypeName(typeid(action)));
    actions.push_back(&action);
}

bool FSMState::RemoveAction(FSMAction& action) {
    // Current throws before the machine has started, so actions can be removed only after that.
    if (owner.Current().Holds(action)) action.OnExit();
    return std::erase(actions, &action) > 0;
}

void FSMState::SendEvent(int eventId) { owner.SendEvent(eventId); }

bool FSMState::Holds(const FSMAction& action) const { return std::ranges::count(actions, &action) > 0; }

FSMState* FSM::AddState(int id) {
    // The first id is the key and the second goes to the state's constructor. Map nodes do not
    // move, so the returned pointer and the stored destinations stay valid as more states are
    // added.
    auto [entry, isNew] = stateMap.try_emplace(id, id, *this);
    if (isNew) return &entry->second;
    Log::Warning(fmt::format("The FSM already contains: {}", id));
    return nullptr;
}

void FSM::Start(int stateId) {
    if (!stateMap.contains(stateId)) return Log::Warning(fmt::format("The FSM doesn't contain: {}", stateId));
    ChangeToState(&stateMap.at(stateId));
}

void FSM::ChangeToState(FSMState* state) {
    // The exit hooks need the old pointer, so it is replaced only afterwards. On the first start
    // there is no old state and this does nothing.
    Dispatch(&FSMAction::OnExit);
    currentState = state;
    Dispatch(&FSMAction::OnEnter);
}

void FSM::SendEvent(int eventId) {
    // A transition registered with a null destination counts as none and ends in the warning.
    if (FSMState* destination = ResolveTransition(eventId)) return ChangeToState(destination);
    Log::Warning(
        fmt::format("The current state {} of FSM {} has no transition for event {}", GetCurrentState(), Name, eventId));
}

FSMState& FSM::Current() const {
    if (!currentState) throw std::logic_error(Name + " has not been started");
    return *currentState;
}

void FSM::Dispatch(void (FSMAction::*hook)()) {
    // The state is remembered so that the loop can notice a change. If the second of three actions
    // moves the machine to another state in OnUpdate, the third gets no OnUpdate from this call.
    FSMState* state = currentState;
    if (!state) return;
    // By index, since a hook may add actions.
    for (std::size_t i = 0; i < state->GetActions().size() && currentState == state; ++i)
        (state->GetActions()[i]->*hook)();
}
