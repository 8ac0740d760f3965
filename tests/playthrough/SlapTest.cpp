/*
 * Plays slap matches against the opponents of a ladder, from the challenge in the hub to the
 * result, and checks damage, boosters, the knock-out camera and the ladder's progress. Matches are
 * driven through the screen, while health and attack are read straight from the fighters, so
 * expected values have to be taken before a blow lands. Tests that need a later rung win it
 * directly on the ladder's data without a match. The last test checks the power meter's bands with
 * no game running.
 */
#include "characters/BuffController.h"
#include "core/data/GymData.h"
#include "engine/camera/Camera.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Screen.h"
#include "modes/slap/DataLevelSetup.h"
#include "support/FightTest.h"

using namespace Engine;
using testing::Contains;

namespace {

// Bands of the power meter as PowerATK::BandAt numbers them: 0 at its outer ends, 4 in the middle.
constexpr int Weakest = 0, Strongest = 4;

class SlapTest : public FightTest {
protected:
    static DataLevelSetup& Ladder() { return *GameManager::Instance()->dataLevelSetup; }
    // Starts from the rung reached so far, so calls add up: 8 and then 24 make 32 wins.
    static void AdvanceLadder(int wins) {
        for (int win = 0; win < wins; ++win) Ladder().Win();
    }
};

TEST_F(SlapTest, AFreshPlayerGoesFromTheTutorialToHisFirstWin) {
    LaunchToHub();
    TakeTheFirstLesson();

    game->Walk("NpcSlap");
    EXPECT_EQ(game->TextOf("UiBadge/txtCaption"), "BRONZE LEAGUE");
    game->Tap("btnGetBadge");
    game->Wait(0.6f);
    EXPECT_EQ(PlayerDataManager::GetBadge(), "10");
    EXPECT_TRUE(game->IsShown("imgBadge") && game->IsShown("UiStateSlap/objTutHand"));
    ExpectHandClearOfWords("UiStateSlap/objTutHand", "UiStateSlap");
    game->Tap("btnBattle");
    game->Await("UiStart");
    game->AwaitGone("Loading");
    EXPECT_FALSE(game->CanTap("btnGym"));
    EXPECT_TRUE(game->CanTap("btnSetting"));
    EXPECT_NEAR(game->AwaitGone("UiStart"), 3, 0.2f);

    // Both are noted before the first blow, as the checks below count the damage from here.
    const int attack = Hero()._atk, health = Rival()._hp;
    Slap(Weakest);
    game->AwaitThat([&] { return Rival()._hp < health; }, 2);
    EXPECT_EQ(Rival()._hp, health - attack);
    Slap(Strongest);
    EXPECT_LT(Hero()._hp, Hero()._hpMax);
    EXPECT_FALSE(game->IsShown("objSlap/btnFireSlap") || game->IsShown("UiBooster")) << "none in the first match";
    game->Wait(1.2f);
    // The weakest slap took one attack and the strongest takes three, four in all: with health 100
    // and attack 20, 100 goes to 80 and then to 20. Health stops at 0 when the blows exceed it.
    EXPECT_EQ(Rival()._hp, std::max(health - 4 * attack, 0));
    // The two slaps may already have knocked him out, and then there is no further turn to take.
    if (Rival()._hp > 0) Slap(Strongest);

    game->AwaitThat(IsSlowMotion, 2);
    // Noted as the slow motion begins, so the distance measured after it is how far the knock-out
    // threw him.
    const Vec3 struckAt = Rival().rigidBelly->Position();
    game->AwaitThat([] { return !IsSlowMotion(); }, 3);
    EXPECT_GT(glm::distance(Rival().rigidBelly->Position(), struckAt), 2);

    AwaitResult("UiGymWin");
    game->Tap("PopupRateGame/btnNoThanks");
    EXPECT_TRUE(game->CanTap("btnSetting"));
    // Counted on the result screen: the 100 gems are expected only after he has gone back to the
    // hub.
    const int gems = Gems();
    game->Events();
    game->Tap("btnGotoGym");
    ExpectWorkingHub();
    EXPECT_EQ(Gems(), gems + 100);
    EXPECT_THAT(EventNames("sound"), Contains(testing::AnyOf("music-town", "music-beach")));

    LaunchToHub();
    // After a new launch the ladder must still hold the win: rung 0 is ticked, rung 1 is lit as
    // the next one, and rung 2 is still off.
    game->Walk("NpcSlap");
    EXPECT_EQ(game->TextOf("txtNameOpponent"), "Sunburn Sid");
    EXPECT_TRUE(game->IsShown("bgTicks0") && game->IsShown("bgOns1") && game->IsShown("bgOffs2"));
}

TEST_F(SlapTest, BoostersLastOneSlapAndAnIdlePlayerLoses) {
    WriteFighter(14);
    LaunchToHub();
    AdvanceLadder(2);
    Challenge("NpcSlap");
    EXPECT_FALSE(game->IsShown("UITrySkin")) << "he is a giant already";
    AwaitBell();
    EXPECT_NEAR(game->AwaitGone("PowerATK"), 10, 0.2f);

    // Whole numbers, so the halves below round down: a blow of 15 under the shield costs 7.
    const int blow = Rival()._atk, full = Hero()._hpMax;
    game->Await("btnShieldSlap", 3);
    game->Wait(0.1f);
    Watch("btnShieldSlap");
    game->Await("btnFireSlap", 8);
    EXPECT_EQ(Hero()._hp, full - blow / 2);
    EXPECT_FALSE(Hero().BuffController->IsShieldSlap || game->IsShown("btnHealtSlap"));

    game->Wait(0.1f);
    Watch("btnFireSlap");
    game->AwaitThat([] { return Hero().isSlap; }, 11, "the paid slap, which is made for him");
    // Taken after the slap has begun but before it lands; read any later, the rival's health would
    // already lack the damage that is being predicted.
    const int expected = Rival()._hp - 2 * GameManager::Instance()->PowerATK->ATK();
    game->Await("btnHealtSlap", 12);
    EXPECT_EQ(Rival()._hp, expected);
    EXPECT_FALSE(Hero().BuffController->IsX2Dame);
    game->Wait(0.1f);
    Watch("btnHealtSlap");
    // He has taken one halved blow and one whole blow, and the booster gives back half of his full
    // health: with 100 and blows of 40, 100 - 20 - 40 + 50 = 90.
    EXPECT_EQ(Hero()._hp, full - blow / 2 - blow + full / 2);

    AwaitResult("UiGymLose", 90);
    game->Tap("btnGotoGym");
    ExpectWorkingHub();
    // Two wins had brought him to rung 2, and losing leaves him there.
    EXPECT_EQ(Ladder().ID_STATE, 2);
    EXPECT_FALSE(GameManager::Instance()->isCooldownBoxing);
}

// The loser flies off into the stands, and the shot leans after him only as far as it keeps all of the winner, from
// his head to his feet, on a screen of any shape.
TEST_F(SlapTest, TheKnockOutShotKeepsTheWinnerWhole) {
    std::optional<std::vector<InfoState>> firstRung;
    for (const char* shape : {"1024x768", "1280x720", "1680x720"}) {
        SCOPED_TRACE(shape);
        Quit();
        options.size = Platform::ParseWindowSize(shape);
        WriteFighter(3);
        LaunchToHub();
        // The same first rung each time.
        if (!firstRung) firstRung = PlayerDataManager::GetDataInfoOpponent();
        // The fighter is written afresh for each shape, so the first pass's opponents are put
        // back, and Init makes the ladder take them up.
        PlayerDataManager::SetDataInfoOpponent(*firstRung);
        Ladder().Init();
        Challenge("NpcSlap");
        AwaitBell();
        while (Rival()._hp > 0) {
            Slap(Strongest);
            // Gives the blow time to land, so that the loop tests the health it leaves.
            game->Wait(1.2f);
        }
        const People::Figure& winner = *Content::Striker::FigureOf(Hero());
        for (int step = 0; step < 400 && !game->IsShown("UiGymWin"); ++step, game->Step())
            for (const ObjectRef& bone : winner.animator->Bones()) {
                // A point behind the camera can still have x and y within the screen, so its depth
                // z is checked too.
                const Vec3 seen = Camera::Main()->WorldToScreen(bone->Position());
                ASSERT_TRUE(seen.z > 0 && seen.x > 0 && seen.y > 0 && seen.x < Screen::Size().x &&
                            seen.y < Screen::Size().y)
                    << bone->name << " at " << step;
            }
    }
}

TEST_F(SlapTest, EveryTwoRanksBringABadgeAndTheLastWinEndsTheLeague) {
    WriteFighter(1);
    LaunchToHub();
    AdvanceLadder(8);
    LaunchToHub();
    game->Walk("NpcSlap");
    EXPECT_EQ(game->TextOf("txtCaption"), "SILVER LEAGUE");
    AdvanceLadder(24);
    LaunchToHub();
    game->Walk("NpcSlap");
    game->Wait(0.5f);
    EXPECT_FALSE(game->IsShown("btnBattle"));
    game->Tap("btnBackHome");
    EXPECT_TRUE(game->IsShown("Joystick"));
}

TEST_F(SlapTest, ALadderThatDoesNotFitIsRebuilt) {
    LaunchToHub();
    AdvanceLadder(5);
    // A copy, which the damage done below cannot reach.
    const auto sound = *PlayerDataManager::GetDataInfoOpponent();
    using Damage = void (*)(std::vector<InfoState>&);
    for (Damage damage : std::initializer_list<Damage>{
             [](auto& ranks) { ranks.pop_back(); }, [](auto& ranks) { ranks[1].infoOpponents[2].id = 99; },
             [](auto& ranks) { ranks[1].infoOpponents.pop_back(); }, [](auto& ranks) { ranks[1].isUnlock = false; },
             [](auto& ranks) { ranks[1].infoOpponents[1].isUnlock = false; }}) {
        PlayerDataManager::SetDataInfoOpponent(sound);
        Ladder().Init();
        // Shows that the undamaged ladder is accepted at rung 5, so that the fall to rung 0 below
        // can only come from the damage.
        EXPECT_EQ(Ladder().Rung(Ladder().ID_STATE)._id, 5);
        auto ranks = sound;
        damage(ranks);
        PlayerDataManager::SetDataInfoOpponent(ranks);
        Ladder().Init();
        EXPECT_EQ(Ladder().Rung(Ladder().ID_STATE)._id, 0);
    }
}

// A band runs from its left edge up to, but not including, the next one's: -194 is still in band 0
// and -193 is in band 1, while -26 is in band 4 and 26 already in band 3.
TEST(SlapMeterTest, EachBandIncludesItsLeftEdge) {
    const std::pair<float, int> cases[] = {{-194, 0}, {-193, 1}, {-81, 3}, {-26, 4}, {26, 3}, {137, 2}, {193, 0}};
    for (auto [x, band] : cases) EXPECT_EQ(PowerATK::BandAt(x), band) << x;
}

}  // namespace
