/*
 * Plays the punching and the kicking champion from the island: the offer of a role, training, ten
 * seconds of power, the slowed blow or kick, the score and the cooldown. Refusing the role leads
 * through Train and then Charge, while taking it by a video goes straight to Charge. The power
 * gathered there decides the score or the distance, which the tests work out again from the same
 * values. Other tests check that stars, bars and fists leave the screen readable, that leaving
 * midway restores time, and how each place is lit.
 */
#include "characters/BuffController.h"
#include "characters/model/PrefabsController.h"
#include "core/effects/UiMuscleUp.h"
#include "core/ui/UiController.h"
#include "engine/camera/Camera.h"
#include "engine/render/Environment.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "modes/champion/CharacterFlyingKick.h"
#include "modes/champion/CharacterInheritanceState.h"
#include "modes/champion/CreateWall.h"
#include "modes/champion/PunchingBag.h"
#include "modes/champion/PunchingMachineGame.h"
#include "modes/champion/UiBarSpeed.h"
#include "modes/champion/UiMatchHighScore.h"
#include "modes/champion/UiPowerPunch.h"
#include "support/FightTest.h"
#include "support/Near.h"

using namespace Engine;

namespace {

constexpr std::int64_t OnTheIsland = 1;

class ChampionTest : public FightTest {
protected:
    void ArriveOnTheIsland(int level, Values more = {}) {
        // An IDMapGame that the caller has already put in stays as it is, because emplace does not
        // overwrite.
        more.emplace("IDMapGame", OnTheIsland);
        WriteFighter(level, more);
        LaunchToHub();
    }
    /// In a window of this shape, at the punching champion's offer of a role.
    void ComeToTheMachine(glm::ivec2 shape) {
        // Set before the launch inside ArriveOnTheIsland, so that the game starts in this shape.
        options.size = shape;
        ArriveOnTheIsland(7);
        EnterChampion("NpcBoxingGame", SceneIndex::PunchingChampion);
    }
    /// Stops the needle, then trains by the big button for as long as the clock gives.
    void Train(bool pickSpeed = true) {
        // Pass false when the needle has been stopped already, as the kick test does before it
        // tries the bag.
        if (pickSpeed) game->Tap("UiBarSpeed/imgCanvas");
        EXPECT_TRUE(game->IsShown("UiCooldownBattle"));
        // The clock ends this loop, not a number of taps. While the button cannot be tapped the
        // loop goes on waiting, as a tap then would have nothing to hit.
        while (!Bar().isPowerUp) {
            if (game->CanTap("btnGym")) game->Tap("btnGym");
            game->Wait(0.15f);
        }
    }
    /// Taps as fast as counts for the ten seconds of power.
    void Charge() {
        game->Await("objPower", 3);
        while (game->IsShown("objPower")) {
            // Two taps 0.1 seconds apart count as one, as the first test shows, so a shorter wait
            // would gain nothing.
            game->Tap("UiBarSpeed/imgCanvas");
            game->Wait(0.2f);
        }
    }
    /// What the punch scores, at machine levels of 0; the count stops just short of it.
    static void ExpectPunchScore(int multiplier) {
        // With a multiplier of 2, a power of 3 and 5 levels of training the target is 60 * 3 * 1.5
        // = 270. The score must then be below 270 and above 0.99 * 270 - 1 = 266.3, so 267 to 269
        // pass.
        const float target = float(multiplier * 30) * Bar().GetPower() * (1 + 0.1f * float(Champion().LEVEL_TRAIN()));
        const int score = BrawnexManager::Current()->PunchingMachineCharacter->SCORE();
        EXPECT_LT(score, int(target));
        EXPECT_GT(float(score), 0.99f * target - 1);
    }
    /// The box round all that is drawn below the object, on the screen.
    static Rect OnScreen(const Object& object) {
        const Camera& camera = *Camera::Main();
        Bounds seen;
        for (Ref<MeshRenderer> part : object.GetAllInChildren<MeshRenderer>()) {
            const Bounds box = part->mesh->Get().bounds;
            // The three bits of corner choose the far or the near end of the box on x, y and z:
            // corner 5, binary 101, is max x, min y, max z. All eight are projected, since after
            // turning and perspective any of them may lie outermost.
            for (int corner = 0; corner < 8; ++corner) {
                const Vec3 at{corner & 1 ? box.max.x : box.min.x, corner & 2 ? box.max.y : box.min.y,
                              corner & 4 ? box.max.z : box.min.z};
                seen.Add(camera.WorldToScreen(part->Owner().ToWorld(at)));
            }
        }
        return {Vec2(seen.min), Vec2(seen.max)};
    }
    // The cast is not checked at run time, so call this only after EnterChampion, when the hero is
    // of this type.
    static CharacterInheritanceState& Champion() { return static_cast<CharacterInheritanceState&>(Hero()); }
    static UiBarSpeed& Bar() { return *GameManager::Instance()->uiController->UiBarSpeed; }
};

TEST_F(ChampionTest, APunchAfterTrainingCountsUpStoresTheBestAndStartsTheCooldown) {
    ArriveOnTheIsland(7);
    EnterChampion("NpcBoxingGame", SceneIndex::PunchingChampion);
    game->Tap("btnNoThanks");
    game->Await("UiBarSpeed/obj");
    const float start = game->GetState().time;
    Train();
    // Training, with the stop of the needle, has to end by the clock and not drag on with the
    // taps.
    EXPECT_LE(game->GetState().time - start, 21);
    EXPECT_GE(Champion().levelTrain, 1) << "transformations";
    EXPECT_GE(Champion().indexLevelModel, 0);
    game->Await("objPower", 3);
    game->Tap("UiBarSpeed/imgCanvas", 2, 0.1f);
    game->Wait(0.2f);
    EXPECT_EQ(Bar().indexForce, 2) << "one tap counts twice, and the next is too soon";
    // Keeps the first tap of Charge far enough from the last one to count.
    game->Wait(0.2f);
    Charge();
    EXPECT_GT(Bar().GetPower(), 2);
    game->AwaitThat([] { return Time::Scale() < 0.1f; }, 2, "the slow blow");
    game->AwaitThat([] { return Time::Scale() == 1; }, 4, "the blow landing");
    const auto& machine = *BrawnexManager::Current()->PunchingMachineCharacter;
    EXPECT_TRUE(machine.isStart);
    game->Wait(2);
    // The count is under way by now; its final value is compared after the result has come up.
    EXPECT_GT(machine.SCORE(), 0);
    AwaitResult("UiGymWin");
    ExpectPunchScore(1);
    const int score = machine.SCORE();
    EXPECT_EQ(PlayerDataManager::GetHighScoreGame(TypeMode::Punching_Champion), score);
    EXPECT_THAT(game->TextOf("txtScore"), testing::HasSubstr(std::to_string(score)));
    game->Tap("btnGotoGym");
    game->AwaitScene(SceneIndex::Island);
    game->Wait(3);
    EXPECT_EQ(game->GetState().timeScale, 1);
    game->Walk("NpcBoxingGame");
    game->Await("btnCooldown", 3);
    EXPECT_EQ(game->TextOf("UiMatchHighScore/txtHighScore"), "HIGH SCORE: " + std::to_string(score));
    // A fresh cooldown read soon after the return: from 10 to 29 seconds are left.
    EXPECT_THAT(game->TextOf("txtCooldown"), testing::MatchesRegex("00:[12][0-9]"));
    Watch("btnCooldown");
    EXPECT_TRUE(game->CanTap("btnFight"));
}

TEST_F(ChampionTest, EachStarOfTrainingRisesFadesAndIsGoneWithinTwoSecondsClearOfTheBarsAtTheTopAndOfTheOthers) {
    // The tallest shape first, which leaves them the most room to rise into the bars.
    for (glm::ivec2 shape : WindowShapes()) {
        SCOPED_TRACE(shape.x);
        ComeToTheMachine(shape);
        game->Tap("btnNoThanks");
        game->Await("UiBarSpeed/obj");
        game->Tap("UiBarSpeed/imgCanvas");
        game->Tap("btnGym");
        const auto& stars = BrawnexManager::Current()->UiPowerPunchCharacter->uiMuscleUps;
        ASSERT_EQ(stars.size(), 1u);
        // The life of a single star is timed in one shape. The test looks at it after 1.6 seconds,
        // still visible, and again after 2.1, when it must be inactive.
        if (shape.x == 1024) {
            const ObjectRef star = ObjectRef(stars.front());
            const auto shown = [&] { return star->Get<CanvasGroup>()->alpha; };
            const float start = RectTransform::Of(star).AnchoredPosition().y;
            EXPECT_EQ(shown(), 1);
            game->Wait(1.6f);
            EXPECT_GT(RectTransform::Of(star).AnchoredPosition().y, start + 60) << "rises";
            EXPECT_LT(shown(), 0.8f) << "fades";
            EXPECT_GT(shown(), 0);
            game->Wait(0.5f);
            EXPECT_FALSE(star->IsActive());
        }

        // Eight taps a second keep about sixteen afloat, in the room that the needle's gauge leaves.
        const Rect gauge = RectTransform::Of(game->Find("UiBarSpeed/Gauge")).ScreenRect();
        // Holds how visible each star was one step before. Stars are matched by their index, so
        // the two lists have to keep the same order.
        std::vector<float> wasShown(stars.size());
        for (int tap = 0; tap < 40; ++tap) {
            game->Tap("btnGym");
            const auto labels = game->Ui().labels;
            for (const auto& bar : labels) {
                const bool isAtTop = bar.path.find("UiPowerPunch/objLevel/") != std::string::npos ||
                                     bar.path.find("UiPowerPunch/objHighScore/") != std::string::npos;
                for (const auto& rising : labels)
                    if (isAtTop && rising.path.ends_with("txtMuscleUp")) {
                        EXPECT_FALSE(Overlap(rising.rect, bar.rect)) << rising.text << " over " << bar.path;
                    }
            }
            for (int step = 0; step < 7; ++step, game->Step()) {
                // The list of stars may have grown with the tap; new entries start at 0, as not
                // yet seen.
                wasShown.resize(stars.size());
                for (std::size_t one = 0; one < stars.size(); ++one) {
                    const Rect a = RectTransform::Of(stars[one]).ScreenRect();
                    // An inactive star counts as 0, so one switched off at 0.4 drops by 0.4 in a
                    // single step and fails the check below. One that appears gives a negative
                    // drop and passes.
                    const float shown = stars[one]->IsActive() ? stars[one]->Get<CanvasGroup>()->alpha : 0;
                    // One that makes room for another, or that goes, fades rather than blinks away.
                    EXPECT_LT(std::exchange(wasShown[one], shown) - shown, 0.3f) << "tap " << tap << ": star " << one;
                    // Comes after the exchange above, so that a star's going is recorded even
                    // though its place no longer matters.
                    if (shown == 0) continue;
                    EXPECT_TRUE(a.Intersection(gauge).IsEmpty()) << "tap " << tap << ": a star behind the gauge";
                    // Star and number together, while both can be read.
                    for (std::size_t other = one + 1; other < stars.size(); ++other)
                        if (shown > 0.5f && stars[other]->IsActive() &&
                            stars[other]->Get<CanvasGroup>()->alpha > 0.5f) {
                            const Rect b = RectTransform::Of(stars[other]).ScreenRect();
                            EXPECT_TRUE(a.Intersection(b).IsEmpty()) << "tap " << tap << ": two stars run into one";
                        }
                }
            }
        }
    }
}

TEST_F(ChampionTest, TakingARoleSkipsTrainingAndDoublesThePunchWhoseScoreReadsOverTheBiggestChampion) {
    for (glm::ivec2 shape : WindowShapes()) {
        SCOPED_TRACE(shape.x);
        ComeToTheMachine(shape);
        Watch("btnLeft");
        EXPECT_FALSE(game->IsShown("UiBarSpeed/obj") || game->IsShown("UiCooldownBattle")) << "no needle, no training";
        EXPECT_EQ(Champion().indexLevelModel, 5);
        EXPECT_TRUE(Hero().BuffController->IsX2SPEED);
        Charge();
        // Nor do his fists, in front of the machine, hide its count as it counts up and as he celebrates.
        const Label& score = *BrawnexManager::Current()->PunchingMachineCharacter->txtScore;
        // The body is looked up after the role is taken, so these are the fists of the biggest
        // champion.
        const PrefabsController& body = *Hero().prefabsController;
        int looks = 0;
        // Looks ten times a second until the result appears, for 12 seconds at most.
        for (; !game->IsShown("UiGymWin") && looks < 120; ++looks, game->Wait(0.1f)) {
            // Measured anew at each look, because the text changes as the score counts up.
            const Rect count = score.Frame().ScreenRect(score.TextRect());
            for (ObjectRef fist : {body.boxLeft, body.boxRight}) {
                if (!fist->IsActive()) continue;
                EXPECT_TRUE(OnScreen(*fist).Intersection(count).IsEmpty())
                    << fist->name << " over " << score.PlainText() << " at " << looks;
            }
        }
        // Without this the loop could end at once and the fists would pass unchecked.
        EXPECT_GT(looks, 20) << "the count and the pose take a while";
        AwaitResult("UiGymWin", 12);
        EXPECT_EQ(Champion().LEVEL_TRAIN(), 5);
        // The role doubles the 30 to 60, and its five levels add half again: 90 times the power.
        ExpectPunchScore(2);
        game->Tap("btnGotoGym");
        game->AwaitScene(SceneIndex::Island);
    }
}

TEST_F(ChampionTest, HomeFromTheChampionLeavesTimeRunning) {
    ArriveOnTheIsland(7);
    EnterChampion("NpcBoxingGame", SceneIndex::PunchingChampion);
    game->Tap("btnNoThanks");
    Train();
    Charge();
    game->AwaitThat([] { return Time::Scale() < 0.1f; }, 2, "the slow blow");
    // Tapped while time is still slowed, so it is the way home that has to bring the scale back to
    // 1.
    game->Tap("btnSetting");
    game->Tap("btnHome");
    game->AwaitScene(SceneIndex::Island);
    game->Wait(2);
    EXPECT_EQ(game->GetState().timeScale, 1);
}

TEST_F(ChampionTest, AKickFliesTheRivalThroughTheWallsAtTheLowestAndHighestLevels) {
    // The flight's reach is (3 + 3 * level) times the power: 3 times at level 0, 300 times at
    // level 99.
    for (int levels : {0, 99}) {
        ArriveOnTheIsland(8, {{"LevelUpgradeGym_Dumbbell", levels},
                              {"LevelUpgradeGym_Barbell", levels},
                              {"LevelUpgradeGym_Treadmill", levels}});
        EnterChampion("NpcPunchingRagdoll", SceneIndex::KickChampion);
        game->Tap("btnNoThanks");
        game->Await("UiBarSpeed/obj");
        game->Tap("UiBarSpeed/imgCanvas");
        const ObjectRef bag = BrawnexManager::Current()->PunchingBag->bag;
        // Four kicks in quick succession, checked before the bag has had time to swing back.
        game->Tap("btnGym", 4, 0.25f);
        EXPECT_LT(bag->LocalPosition().z, -0.03f) << "kicked back";
        game->Wait(1.5f);
        EXPECT_NEAR(bag->LocalPosition().z, 0, 0.01f) << "and springs back";
        // The needle was stopped above, so training goes on without another tap on it.
        Train(false);
        EXPECT_GE(Champion().levelTrain, 1) << "transformations";
        // Taken after training, to show that the taps of Charge add no experience.
        const int trained = Champion().expLevel;
        Charge();
        EXPECT_EQ(Champion().expLevel, trained) << "a power tap kicks no bag";
        game->AwaitThat([] { return Time::Scale() < 0.5f; }, 2, "the wind-up");
        game->AwaitThat([] { return Time::Scale() == 1; }, 3);
        const auto& walls = *BrawnexManager::Current()->createWall;
        AwaitResult("UiGymWin", 20);
        EXPECT_TRUE(walls.isStop);
        EXPECT_GE(walls.wallNumber, 6);
        EXPECT_GE(walls.distance / float(walls.count), 10);
        const float distance = BrawnexManager::Current()->UiPowerPunchCharacter->valueDistance;
        const float landing = Hero().Get<CharacterFlyingKick>()->targetMax.z;
        // The distance below follows from this landing point. At 47 it lies in slot 4, and the
        // label read is number 6, so 600 is expected and 500 to 700 pass. The number of walls caps
        // the label for long flights.
        EXPECT_NEAR(landing, float(3 + 3 * levels) * Bar().GetPower(), 0.01f);
        // The label of the slot after the one where he lies.
        EXPECT_NEAR(distance, std::min(std::floor(landing / 10) + 2, float(walls.count)) * 100, 100);
        // Even a landing in slot 0 reads the second label, which makes 200 the least there can be.
        EXPECT_GE(distance, 200);
        if (levels == 99) {
            EXPECT_GT(distance, 5000) << "through walls by the dozen";
        }
        // The cap must not be what stopped him: a distance equal to the last label would mean that
        // the walls ran out first.
        EXPECT_LT(distance, float(walls.count) * 100) << "the run is longer than the flight";
        EXPECT_EQ(PlayerDataManager::GetHighScoreGame(TypeMode::Kick_Champion), int(distance));
        EXPECT_EQ(game->TextOf("txtScore"), "NEW HIGH SCORE: " + std::to_string(int(distance)) + "M");
        game->Tap("btnGotoGym");
        game->AwaitScene(SceneIndex::Island);
        game->Wait(2);
        EXPECT_EQ(game->GetState().timeScale, 1);
        game->Walk("NpcPunchingRagdoll");
        game->Await("btnCooldown", 3);
        // The result screen gives plain metres, while the offer uses the short form: 6200 reads
        // 6200M there and 6.2KM here.
        EXPECT_EQ(game->TextOf("UiMatchHighScore/txtHighScore"),
                  "HIGH SCORE: " + UiMatchHighScore::GetDistanceScore(distance));
        Watch("btnCooldown");
        EXPECT_TRUE(game->CanTap("btnFight"));
        game->Tap("UiMatchHighScore/btnBack");
    }
}

TEST_F(ChampionTest, HomeDuringTheFlightLeavesTimeRunning) {
    ArriveOnTheIsland(8);
    EnterChampion("NpcPunchingRagdoll", SceneIndex::KickChampion);
    Watch("btnRight");
    EXPECT_EQ(Champion().indexLevelModel, 4);
    Charge();
    game->AwaitThat([] { return Time::Scale() < 0.5f; }, 2, "the wind-up");
    game->Tap("btnSetting");
    game->Tap("btnHome");
    game->AwaitScene(SceneIndex::Island);
    game->Wait(2);
    EXPECT_EQ(game->GetState().timeScale, 1);
    game->Walk("NpcPunchingRagdoll");
    // A flight broken off starts no cooldown: the fight is offered again, where a finished one
    // leads to btnCooldown.
    game->Await("btnFight", 3);
    game->Tap("UiMatchHighScore/btnBack");
    EXPECT_TRUE(game->IsShown("Joystick"));
}

TEST_F(ChampionTest, EachPlaceIsLitByTheSunInItsOwnPoseAndOnlyTheIslandShowsWhatLiesOffshore) {
    // The light must stand where the marker stands, and the sun must lie opposite to the way the
    // marker faces, because ToSun points towards the light and Forward along its rays.
    const auto expectSunAt = [](ObjectRef marker) {
        EXPECT_THAT(GameManager::Instance()->lightGame->Position(), IsNear(marker->Position()));
        EXPECT_THAT(Environment::Current().ToSun(), IsNear(-marker->Forward()));
    };
    ArriveOnTheIsland(8);
    expectSunAt(GameManager::Instance()->lightIsland);
    for (const char* offshore : {"objIsland", "objIslandDeco", "objCollider"}) EXPECT_TRUE(game->IsShown(offshore));

    EnterChampion("NpcPunchingRagdoll", SceneIndex::KickChampion);
    expectSunAt(GameManager::Instance()->lightKickChampion);
    EXPECT_TRUE(game->IsShown("objIsland"));
    // The island itself stays as a backdrop, but its decoration and its collider are put away
    // during the match.
    EXPECT_FALSE(game->IsShown("objIslandDeco"));
    EXPECT_FALSE(game->IsShown("objCollider"));

    Quit();
    WriteFighter(8, {{"IDMapGame", std::int64_t(0)}});
    LaunchToHub();
    expectSunAt(GameManager::Instance()->lightLobby);
    // Makes sure that the two markers really differ, or the checks above could pass with one light
    // for all places. Between unit vectors a distance of 0.5 is an angle of about 29 degrees.
    EXPECT_GT(glm::distance(Environment::Current().ToSun(), -GameManager::Instance()->lightIsland->Forward()), 0.5f);
}

TEST(ChampionDistanceTest, KilometresAreCutToHundredths) {
    // Digits are cut off, not rounded, and closing zeros are dropped: 1005 is 1.005 and reads 1KM,
    // 1234 reads 1.23KM. 2300 is the delicate one: in doubles 2.3 * 100 falls just below 230, so
    // cutting after that product would give 2.29KM.
    const std::pair<double, const char*> cases[] = {{0, "0M"},       {523.9, "523M"},  {999, "999M"},
                                                    {1000, "1KM"},   {1234, "1.23KM"}, {2300, "2.3KM"},
                                                    {2500, "2.5KM"}, {1005, "1KM"},    {1050, "1.05KM"}};
    for (auto [distance, text] : cases) EXPECT_EQ(UiMatchHighScore::GetDistanceScore(distance), text) << distance;
    // The same distance on the other screen, with the unit in small letters.
    EXPECT_EQ(UiPowerPunch::GetDistanceScore(2300), "2.3km");
    // Seconds that have begun are cut off as well, so 29.7 shows 29.
    EXPECT_EQ(UiMatchHighScore::GetTimeCooldown(29.7f), "00:29");
    EXPECT_EQ(UiMatchHighScore::GetTimeCooldown(0), "00:00");
}

}  // namespace
