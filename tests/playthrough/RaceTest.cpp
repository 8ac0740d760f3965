/*
 * Plays the running race from the hub to the result screen and back, tapping as a player would and
 * reading the outcome from the screens and from the finish's list of places. A race goes in a
 * fixed order: the save is written before the launch, EnterRace brings him into the stadium, Pace
 * sets the opponents once they exist, AwaitGun sits out the countdown, and Sprint taps. The tests
 * choose who wins through the opponents' levels and the tapping rate.
 */
#include "characters/AiState.h"
#include "characters/Surroundings.h"
#include "engine/animation/Animator.h"
#include "modes/race/RacingCheckPoint.h"
#include "modes/race/UiRace.h"
#include "support/FightTest.h"

#include <algorithm>

using namespace Engine;

namespace {

class RaceTest : public FightTest {
protected:
    /// A player who may race, with every machine at level 2.
    void WriteRunner() const {
        Values more;
        for (const char* machine : {"Dumbbell", "Barbell", "Treadmill"})
            more.emplace(std::string("LevelUpgradeGym_") + machine, std::int64_t(2));
        WriteFighter(6, more);
    }

    /// From the hub's zone through matchmaking into the stadium, where the countdown has been waiting for it.
    void EnterRace() {
        game->Walk("Runing");
        game->Await("UiMatching");
        game->AwaitGone("UiMatching", 20);
        EXPECT_TRUE(game->IsShown("UiStart") && game->GetState().loading);
        game->AwaitScene(SceneIndex::Run);
        game->Step();
    }
    /// The first `fast` opponents tap as fast as any, the others at `slow`.
    static void Pace(int fast, int slow = 0) {
        // Opponents are taken in the order of aiStates, so Pace(2) gives 4 to the first two and 0
        // to the rest, while Pace(0, 2) gives 2 to them all. It changes the current race alone and
        // has to be called again after every EnterRace.
        for (int i = 0; auto rival : Race().aiStates) rival->lvl_Difficult = i++ < fast ? 4 : slow;
    }
    /// Returns how long the countdown took.
    float AwaitGun() { return game->AwaitGone("UiStart", 6); }
    /// Taps `perSecond` times a second while the tap button is there and `goOn` holds.
    void Sprint(
        float perSecond, const std::function<bool()>& goOn = [] { return true; }) {
        // The sprint normally ends when the button goes, at the line or at the time out; the cap
        // of 2000 taps keeps a button that stays from hanging the test.
        for (int tap = 0; tap < 2000 && game->CanTap("btnGym") && goOn(); ++tap) {
            game->Press(game->PointOf("btnGym"), 0.04f);
            // The press has already used 0.04 s of the interval: at 5 taps a second, 0.2 s less
            // 0.04 leaves a wait of 0.16. The rate must stay below 25, where nothing would be left
            // to wait.
            game->Wait(1 / perSecond - 0.04f);
        }
    }
    void GoHome() {
        game->Tap("btnGotoGym");
        ExpectHubWithNoRace();
    }
    void ExpectHubWithNoRace() {
        ExpectWorkingHub();
        for (const char* piece : {"UiRace", "UiMatching", "objRunning", "btnX2SpeedRun"})
            EXPECT_FALSE(game->IsShown(piece)) << piece;
    }

    static BrawnexManager& Race() { return *BrawnexManager::Current(); }
    static RacingCheckPoint& Finish() { return *Manager().RacingCheckPoint; }
    // Counts from 0, so 2 means third. A hero who is not in the list gets the list's size.
    static int Place() {
        const auto& places = Finish().humanStates;
        return int(std::ranges::find(places, Ref<HumanState>(&Hero())) - places.begin());
    }
    // The track runs towards negative z: a runner at z = -20 has run 20.
    static float Run(const HumanState& runner) { return -runner.Position().z; }
};

// With two opponents at full pace he comes in at index 2, third, which still wins; with three he
// is at index 3 and loses. The second race starts from the hub that the first returned to, so it
// also shows that a race can be repeated.
TEST_F(RaceTest, ABriskTapperWinsThirdAtTheLineAndLosesFourth) {
    WriteRunner();
    LaunchToHub();
    for (int ahead : {2, 3}) {
        SCOPED_TRACE(ahead);
        EnterRace();
        Pace(ahead);
        EXPECT_NEAR(AwaitGun(), 3.5f, 0.05f) << "the countdown waits for the stadium";
        EXPECT_EQ(game->TextOf("txtTimeRace"), "00:20");
        EXPECT_TRUE(game->IsShown("btnX2SpeedRun") && game->IsShown("btnAutoClickRun"));

        // Stops partway, at 20, so that the running animation and the progress icon can be checked
        // before the next sprint takes him to the line.
        Sprint(5, [] { return Run(Hero()) < 20; });
        EXPECT_TRUE(Hero().animator->IsIn("Sprint"));
        EXPECT_GT(game->PointOf("imgIconYou").x, game->PointOf("objStart").x);
        Sprint(5);
        // Read from the label itself, as the race screen is expected to be hidden by now. Dropping
        // the first three characters leaves the seconds: "00:07" gives 7.
        const int secondsLeft = std::stoi(Screens().UiRace->txtTimeRace->text.substr(3));
        EXPECT_GE(secondsLeft, 3) << "a brisk tapper finishes well inside the time";
        EXPECT_FALSE(game->IsShown("UiRace"));
        EXPECT_FALSE(game->IsShown("Joystick")) << "there is nowhere to walk at the line";
        EXPECT_FALSE(game->IsShown("btnX2SpeedRun") || game->IsShown("btnAutoClickRun"))
            << "nothing to boost once he is over the line";

        AwaitResult(ahead < 3 ? "UiGymWin" : "UiGymLose", 2);
        EXPECT_EQ(Place(), ahead);
        const auto& places = Finish().humanStates;
        // The opponents Pace made fast are the first in aiStates, so exactly those must fill the
        // places before him, in whichever order they crossed the line.
        const std::vector<Ref<HumanState>> beforeHim(places.begin(), places.begin() + ahead);
        EXPECT_THAT(beforeHim,
                    testing::UnorderedElementsAreArray(Race().aiStates.begin(), Race().aiStates.begin() + ahead));
        EXPECT_NEAR(Hero().Owner().Yaw(), 0, 1) << "he turns to face the crowd";
        GoHome();
    }
}

TEST_F(RaceTest, AtTheTimeOutThePlacesGoByTheDistanceRun) {
    WriteRunner();
    LaunchToHub();
    // Each place must be filled, and the distance must not grow from one place to the next; equal
    // distances pass.
    auto expectRankedByDistance = [] {
        const auto& places = Finish().humanStates;
        EXPECT_TRUE(std::ranges::none_of(places, [](auto runner) { return !runner; }));
        EXPECT_TRUE(std::ranges::is_sorted(places, std::greater(), [](auto runner) { return Run(*runner); }));
    };

    // Ahead of slow opponents, but far from the line.
    EnterRace();
    Pace(0);
    AwaitGun();
    const double start = game->GetState().time;
    Sprint(3.2f);
    EXPECT_NEAR(game->AwaitGone("UiRace", 1) + game->GetState().time - start, 20.5, 0.3);
    EXPECT_FALSE(game->IsShown("btnX2SpeedRun") || game->IsShown("btnAutoClickRun"))
        << "nothing to boost once the time is up";
    EXPECT_LT(Run(Hero()), 50);
    AwaitResult("UiGymWin", 2);
    EXPECT_EQ(Place(), 0);
    expectRankedByDistance();
    GoHome();

    // Behind them all, having never tapped.
    EnterRace();
    Pace(0, 2);
    AwaitGun();
    // With 10.2 s gone from the 20, 9.8 remain and the clock shows 10; a second later 8.8 show as
    // 9. A clock that dropped the fraction would read 09 and 08.
    game->Wait(10.2f);
    EXPECT_EQ(game->TextOf("txtTimeRace"), "00:10");
    game->Wait(1);
    EXPECT_EQ(game->TextOf("txtTimeRace"), "00:09");
    game->AwaitGone("UiRace", 10);
    AwaitResult("UiGymLose", 2);
    EXPECT_EQ(Place(), 5);
    expectRankedByDistance();
    GoHome();
}

TEST_F(RaceTest, TheBoostersDoubleEachTapAndTapForHim) {
    WriteRunner();
    LaunchToHub();
    EnterRace();
    Pace(0);
    AwaitGun();
    Watch("btnX2SpeedRun");
    EXPECT_FALSE(game->IsShown("btnX2SpeedRun"));
    // A single tap, so that the bonus checked next comes from it alone.
    game->Press(game->PointOf("btnGym"), 0.04f);
    EXPECT_NEAR(Hero().speedBonus, 1, 0.1f);

    Watch("btnAutoClickRun");
    AwaitResult("UiGymWin", 15);
    EXPECT_EQ(Place(), 0) << "with no finger on the button";
    GoHome();
}

TEST_F(RaceTest, HomeWorksAtEveryStage) {
    WriteRunner();
    LaunchToHub();
    // Each stage starts where the one before it ended, so they work only when run in order from
    // the first.
    const std::function<void()> stages[] = {
        [&] { game->Walk("Runing"), game->Await("UiMatching"), game->Wait(2); },
        [&] { game->AwaitScene(SceneIndex::Run), game->Wait(1); },
        [&] { AwaitGun(), Sprint(5, [] { return Run(Hero()) < 10; }); },
        [&] { Sprint(5), game->Wait(0.2f); },
        [&] { AwaitResult("UiGymWin", 2); },
    };
    for (std::size_t last = 0; last < std::size(stages); ++last) {
        SCOPED_TRACE(last);
        // Replays the race from the hub up to the stage under test: for last = 2 it runs stages 0,
        // 1 and 2, then leaves through the settings.
        for (std::size_t stage = 0; stage <= last; ++stage) {
            stages[stage]();
            // Stage 1 ends with the run scene loaded, the earliest point at which there are
            // opponents to slow down. Slowed, they let him win, which stage 4 relies on.
            if (stage == 1) Pace(0);
        }
        game->Tap("btnSetting");
        game->Wait(0.5f);
        game->Tap("UISetting/btnHome");
        ExpectHubWithNoRace();
    }
}

}  // namespace
