/*
 * Steps small worlds and compares the notes left by callbacks, routines, listeners and tweens with
 * an exact list. Note appends to a Diary that PerRun holds, and Notes takes the lines out, so an
 * expectation covers what happened since the last read. Witness turns its lifecycle callbacks into
 * notes, while Actor is a bare component that routines and tweens can belong to.
 */
#include "engine/base/Run.h"
#include "engine/base/Time.h"
#include "engine/tween/Tween.h"
#include "support/Near.h"
#include "support/WorldTest.h"

using namespace Engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

struct Diary {
    std::vector<std::string> lines;
};

void Note(std::string line) { PerRun<Diary>().lines.push_back(std::move(line)); }
// The exchange leaves an empty vector behind, so a second call in a row returns nothing.
std::vector<std::string> Notes() { return std::exchange(PerRun<Diary>().lines, {}); }

class Witness : public Component {
public:
    // Read on destruction: a ref that is still live then shows that the other half of a dying pair
    // can be reached.
    Ref<Witness> neighbour;
    bool notesUpdates = false;

private:
    void Say(const char* what) const { Note(Owner().name + what); }
    void Awake() override { Say(" awake"); }
    void OnEnable() override { Say(" enable"); }
    void Start() override { Say(" start"); }
    void OnDisable() override { Say(" disable"); }
    void OnDestroy() override { Say(neighbour ? " destroy beside" : " destroy"); }
    void OnApplicationPause(bool paused) override { Say(paused ? " pause" : " resume"); }
    void FixedUpdate() override { notesUpdates ? Say(" fixed") : void(); }
    void Update() override { notesUpdates ? Say(" update") : void(); }
    void LateUpdate() override { notesUpdates ? Say(" late") : void(); }
};

class Actor : public Component {};

// The parameters are values because a coroutine copies them into its frame; a reference to a
// temporary string would dangle after the wait.
Routine NoteAfter(Pause pause, std::string line) {
    co_await pause;
    Note(line);
}

// The wait comes first so that the throw happens on a later resume, not inside the call that
// starts the routine.
Routine Explode() {
    co_await NextFrame();
    throw std::runtime_error("bang");
}

Routine Nest(Ref<Actor> actor) {
    co_await NoteAfter(WaitFrames(2), "inner");
    // This stops the very routine that is running, but a coroutine gives up control only at a
    // wait, so the next note is still written.
    actor->SetActive(false);
    Note("runs on to its next wait");
    co_await NextFrame();
    Note("never");
}

using SceneTest = WorldTest;
using RoutineTest = WorldTest;

}  // namespace

TEST_F(SceneTest, CallbacksComeInAuthoredOrderWithAllAwakesBeforeAnyStart) {
    Ref<Witness> late;
    Scenes::Register(3, "Level", [&](ObjectRef scene) {
        const auto a = scene->AddChild<Witness>("a");
        a->neighbour = a->Owner().AddChild<Witness>("b");
        a->neighbour->neighbour = a;
        a->notesUpdates = true;
        late = scene->AddChild<Witness>("c");
        late->SetActive(false);
        // Awakes begin after the builder returns, so it can link a and b to each other and switch
        // c off before their callbacks run.
        EXPECT_THAT(Notes(), IsEmpty());
    });
    Scenes::Load(3, LoadMode::Additive);
    Step();
    EXPECT_THAT(Notes(), ElementsAre("a awake", "a enable", "b awake", "b enable", "a start", "b start", "a fixed",
                                     "a update", "a late"));

    Scenes::Find<Witness>()->notesUpdates = false;
    late->SetActive(true);
    late->SetActive(false);
    late->SetActive(true);
    // Switching on, off and on again notes two enables at once, but one awake, and the single
    // start waits for the step.
    Step(2);
    EXPECT_THAT(Notes(), ElementsAre("c awake", "c enable", "c disable", "c enable", "c start"));

    // Disabled before the pause, c hears neither the pause nor a second disable on unload. The
    // pause does not hold the unload back, and a and b are both disabled before the first destroy.
    late->SetEnabled(false);
    world.SetPaused(true);
    Scenes::Unload(Scenes::Loaded().back());
    Step();
    EXPECT_THAT(Notes(), ElementsAre("c disable", "a pause", "b pause", "a disable", "b disable", "a destroy beside",
                                     "b destroy beside", "c destroy"));
}

TEST_F(SceneTest, LoadsRunInOrderInLaterStepsAndSpareKeptObjects) {
    Scenes::Register(1, "One", [](ObjectRef scene) { scene->AddChild<Witness>("one"); });
    Scenes::Register("Two", [](ObjectRef) { Note("two built"); });
    const ObjectRef kept = root->AddChild("kept");
    Scenes::KeepAcrossLoads(kept);
    const auto first = Scenes::Load(1, LoadMode::Single);
    EXPECT_FALSE(first->isDone);
    Step();
    EXPECT_TRUE(first->isDone && kept && !root);

    Notes();
    // The listener belongs to kept because root went with the single load, and a listener ends
    // with its owner.
    Scenes::Unload(Scenes::Loaded()[0])->completed.Add(kept, [] { Note("unloaded"); });
    Scenes::Load("Two", LoadMode::Additive);
    EXPECT_TRUE(Scenes::IsLoading());
    Step(2);
    EXPECT_THAT(Notes(), ElementsAre("one disable", "one destroy", "unloaded", "two built"));
    EXPECT_FALSE(Scenes::IsLoading());
    EXPECT_THROW(Scenes::Load(9, LoadMode::Single), std::out_of_range);
}

TEST_F(SceneTest, ARefDiesAtTheEndOfTheFrameAndStaysDeadWhenItsSlotIsReused) {
    const auto actor = root->AddChild<Actor>("actor");
    actor->Owner().Destroy();
    EXPECT_TRUE(actor);
    Step();
    // Ten newcomers make it likely that one takes the freed slot; the old ref must not come to
    // mean that one.
    for (int i = 0; i < 10; ++i) root->AddChild<Actor>("newcomer");
    EXPECT_FALSE(actor);
    EXPECT_THROW(actor->IsActive(), DeadRefError);
}

TEST_F(SceneTest, ListenersRoutinesAndTweensEndWithTheirOwner) {
    const auto actor = root->AddChild<Actor>("actor");
    Event<> event;
    event.Add(actor, [] { Note("listener"); });
    actor->After(0.1f, [] { Note("routine"); });
    // The two tweens swap roles: one moves the dying actor and reports to root, the other moves
    // root and reports to the actor. Losing either side silences the callback.
    Tweens::Move(actor, AxisX, 0.1f).OnComplete(root, [] { Note("tween"); });
    Tweens::Move(root, AxisX, 0.1f).OnComplete(actor, [] { Note("tween callback"); });
    actor->Owner().Destroy();
    Run(1);
    event();
    EXPECT_THAT(Notes(), IsEmpty());
}

TEST_F(SceneTest, AnExceptionEndsOnlyItsOwnCallback) {
    Event<> event;
    event.Add(root, [] { ObjectRef()->Destroy(); });
    event.Add(root, [] { Note("second listener"); });
    event();
    const auto actor = root->AddChild<Actor>("actor");
    actor->StartRoutine(Explode());
    actor->After(0.1f, [] { Note("second routine"); });
    Run(1);
    EXPECT_THAT(Notes(), ElementsAre("second listener", "second routine"));
    // One fault is the call through an empty ref in the first listener, the other is the throw in
    // Explode.
    expectedFaults = 2;
}

TEST_F(SceneTest, TemplatesWakeWhenBuiltAndTheirObjectsCanBeCopiedAndReparented) {
    const TemplateOf<Witness> recipe("made", [](ObjectRef object) {
        object->Add<Witness>();
        Note("built");
    });
    const ObjectRef holder = root->AddChild("holder", {1, 0, 0});
    holder->SetLocalEuler({0, 90, 0});
    holder->SetLocalScale(2);
    // The position is a world one although a parent is given, and the holder's turn and scale
    // would expose a mix-up. The object has local scale 1 under a holder of 2, so moving it to
    // root, which keeps its world pose, leaves it with local scale 2.
    const ObjectRef made = recipe.Instantiate({1, 2, 3}, NoRotation, holder);
    EXPECT_THAT(Notes(), ElementsAre("built", "made awake", "made enable"));
    EXPECT_THAT(made->Copy()->Position(), IsNear({1, 2, 3}));
    EXPECT_EQ(root->Find("holder/made"), made);

    made->SetParent(root);
    EXPECT_THAT(made->LocalPosition(), IsNear({1, 2, 3}));
    EXPECT_THAT(made->LocalScale(), IsNear(Vec3(2)));
    // Hanging an object under its own child would close a loop in the tree.
    EXPECT_THROW(holder->SetParent(holder->Child(0)), std::logic_error);
}

TEST_F(SceneTest, WorldPosesFollowEveryMoveAboveThemHoweverTheyWereLastAskedFor) {
    // A move goes no deeper than the poses that were worked out since the last one, so each case asks in another
    // order before the move.
    const ObjectRef a = root->AddChild("a", {1, 0, 0});
    const ObjectRef b = root->AddChild("b", {0, 0, 5});
    const ObjectRef child = a->AddChild("child", {0, 1, 0});
    const ObjectRef grandchild = child->AddChild("grandchild", {0, 0, 1});
    const ObjectRef loner = child->AddChild("loner", {7, 0, 0});
    loner->IgnoreParentPose();

    EXPECT_THAT(grandchild->Position(), IsNear({1, 1, 1})) << "asked for before its parent ever was";
    a->SetPosition({2, 0, 0});
    EXPECT_THAT(child->Position(), IsNear({2, 1, 0}));
    EXPECT_THAT(grandchild->Position(), IsNear({2, 1, 1}));

    a->SetPosition({3, 0, 0});  // Nothing below was asked for since the last move.
    a->SetPosition({4, 0, 0});
    EXPECT_THAT(grandchild->Position(), IsNear({4, 1, 1}));

    // Passing false keeps the local pose instead of the world one: with b at z 6, the offsets (0,
    // 1, 0) and (0, 0, 1) put the grandchild at (0, 1, 7).
    child->SetParent(b, false);  // Its pose was worked out under the other parent.
    b->SetPosition({0, 0, 6});
    EXPECT_THAT(grandchild->Position(), IsNear({0, 1, 7}));
    EXPECT_THAT(loner->Position(), IsNear({7, 0, 0})) << "what ignores the poses above it stays put";
    a->SetPosition({9, 9, 9});
    EXPECT_THAT(child->Position(), IsNear({0, 1, 6}));
}

TEST_F(RoutineTest, WaitsLastExactlyTheirTimeAndOnlyGameTimeIsScaled) {
    const auto actor = root->AddChild<Actor>("actor");
    // At this scale 0.4 s of game time takes 0.4 / 0.2 = 2 s of real time, so both timed waits end
    // in step 120 at 60 steps a second, and nothing but the end-of-frame note may come earlier.
    Time::SetScale(0.2f);
    actor->StartRoutine(NoteAfter(Wait(0.4f), "game"));
    actor->StartRoutine(NoteAfter(WaitRealtime(2), "real"));
    actor->StartRoutine(NoteAfter(WaitUntil([] { return Time::FrameCount() > 120; }), "until"));
    actor->StartRoutine(NoteAfter(EndOfFrame(), "end"));
    Step(119);
    EXPECT_THAT(Notes(), ElementsAre("end"));
    Step();
    EXPECT_THAT(Notes(), ElementsAre("game", "real", "until"));
}

TEST_F(RoutineTest, ATimerGoesOffOnceBelowZeroOrAlreadyAtZeroAsItAsks) {
    Step();
    // Two deltas reach exactly 0 on the second call: CountDownTo0 fires there, while
    // CountDownPast0 needs a third call to get below it.
    float past = 2 * Time::Delta();
    float to = past;
    EXPECT_FALSE(Time::CountDownPast0(past));
    EXPECT_FALSE(Time::CountDownTo0(to));
    EXPECT_FALSE(Time::CountDownPast0(past)) << "at 0";
    EXPECT_TRUE(Time::CountDownTo0(to)) << "at 0";
    EXPECT_TRUE(Time::CountDownPast0(past));

    Time::SetScale(0);
    Step();
    float held = 0;
    EXPECT_FALSE(Time::CountDownPast0(held)) << "a still clock holds it at 0";
    EXPECT_TRUE(Time::CountDownTo0(held));
}

TEST_F(RoutineTest, StopWithTheObjectOrByHandleButNotWithTheComponent) {
    const auto actor = root->AddChild<Actor>("actor");
    RoutineHandle ticking = actor->Every(0.5f, [] { Note("tick"); });
    actor->SetEnabled(false);
    // Ticks fall at 0.5 s and 1 s although the component is disabled; stopping by handle then
    // prevents those at 1.5 s and 2 s.
    Run(1.2f);
    ticking.Stop();
    Run(1);
    EXPECT_THAT(Notes(), ElementsAre("tick", "tick"));

    actor->StartRoutine(Nest(actor));
    Step(2);
    // A routine asked for on an inactive object does not start, and switching the object on again
    // revives neither this one nor the stopped Nest.
    EXPECT_FALSE(actor->After(0, [] { Note("never"); }).IsRunning());
    actor->SetActive(true);
    Run(1);
    EXPECT_THAT(Notes(), ElementsAre("inner", "runs on to its next wait"));
}
