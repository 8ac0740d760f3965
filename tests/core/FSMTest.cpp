/*
 * Records the calls a state machine makes as one string, with + for enter, - for exit and * for
 * update, so a single comparison checks both which actions ran and their order.
 */
#include "core/base/FSM.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

struct Traced : FSMAction {
    Traced(FSMState* state, std::string name, std::string& trace)
        : FSMAction(state), name(std::move(name)), trace(trace) {
        state->AddAction(*this);
    }
    void OnEnter() override { trace += "+" + name; }
    void OnExit() override { trace += "-" + name; }
    void OnUpdate() override {
        trace += "*" + name;
        onUpdate();
    }

    std::string name;
    std::string& trace;
    // The empty default lets OnUpdate() call it unconditionally.
    std::function<void()> onUpdate = [] {};
};

struct FSMTest : testing::Test {
    // The trace and the states are declared before the actions, whose constructors need them.
    std::string trace;
    FSM machine{"Test"};
    FSMState* first = machine.AddState(1);
    FSMState* second = machine.AddState(2);
    Traced a{first, "a", trace}, b{first, "b", trace}, c{second, "c", trace};
};

}  // namespace

TEST_F(FSMTest, AChangeOfStateEndsTheDispatch) {
    first->AddTransition(7, second);
    // The event fires inside a's update, so b gets no update in that pass. Changing to the state
    // already current still exits and re-enters c.
    a.onUpdate = [&] { first->SendEvent(7); };
    machine.Start(1);
    machine.Update();
    machine.ChangeToState(second);
    EXPECT_EQ(trace, "+a+b*a-a-b+c-c+c");
}

TEST_F(FSMTest, MistakesChangeNothing) {
    EXPECT_EQ(machine.AddState(1), nullptr);
    // The repeated action and the second transition for 7 are ignored: a enters once, and 7 still
    // leads to second.
    first->AddAction(a);
    first->AddTransition(7, second);
    first->AddTransition(7, first);
    machine.Start(9);
    machine.Update();
    machine.Start(1);
    machine.SendEvent(8);
    EXPECT_EQ(trace, "+a+b");
    EXPECT_EQ(machine.ResolveTransition(7), second);
}

TEST_F(FSMTest, OnlyARunningActionExitsWhenRemoved) {
    machine.Start(1);
    EXPECT_TRUE(first->RemoveAction(a));
    EXPECT_TRUE(second->RemoveAction(c));
    EXPECT_FALSE(first->RemoveAction(a));
    EXPECT_EQ(trace, "+a+b-a");
}
