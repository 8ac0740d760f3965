#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

class FSM;
class FSMState;

/// Something that a state does. Override the hooks that you need.
class FSMAction {
public:
    explicit FSMAction(FSMState* owner) : owner(owner) {}
    virtual ~FSMAction() = default;

    FSMState* GetOwner() const { return owner; }

    virtual void OnEnter() {}
    virtual void OnUpdate() {}
    virtual void OnLateUpdate() {}
    virtual void OnFixedUpdate() {}
    virtual void OnExit() {}

private:
    FSMState* owner;
};

/// A state of a machine: its actions in order, which it does not own, and where each event leads.
class FSMState {
public:
    FSMState(int id, FSM& owner) : id(id), owner(owner) {}

    int GetId() const { return id; }
    void AddTransition(int eventId, FSMState* destinationState);
    /// Null when the event leads nowhere.
    FSMState* GetTransition(int eventId) const;
    void AddAction(FSMAction& action);
    /// An action of the machine's current state gets its OnExit first.
    bool RemoveAction(FSMAction& action);
    const std::vector<FSMAction*>& GetActions() const { return actions; }
    void SendEvent(int eventId);

private:
    bool Holds(const FSMAction& action) const;

    int id;
    FSM& owner;
    std::map<int, FSMState*> transitionMap;
    std::vector<FSMAction*> actions;
};

/// A state machine that its owner drives. Mistakes in its use are logged and change nothing.
class FSM {
public:
    explicit FSM(std::string name) : Name(std::move(name)) {}

    const std::string Name;

    /// Null when the id is taken.
    FSMState* AddState(int id);
    void Start(int stateId);
    /// Exits and enters, also when it is the current state.
    void ChangeToState(FSMState* state);

    void Update() { Dispatch(&FSMAction::OnUpdate); }
    void LateUpdate() { Dispatch(&FSMAction::OnLateUpdate); }
    void FixedUpdate() { Dispatch(&FSMAction::OnFixedUpdate); }

    // These throw until a state has been entered.
    void SendEvent(int eventId);
    FSMState* ResolveTransition(int eventId) const { return Current().GetTransition(eventId); }
    int GetCurrentState() const { return Current().GetId(); }

private:
    friend class FSMState;
    FSMState& Current() const;
    /// Stops as soon as an action changes the state.
    void Dispatch(void (FSMAction::*hook)());

    FSMState* currentState = nullptr;
    std::map<int, FSMState> stateMap;
};
