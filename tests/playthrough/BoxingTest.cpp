/*
 * Plays boxing matches from the challenge in the hub to the result screen and back, and checks
 * boosters, rewards, cooldowns, the tried skin and the knockout. A test writes a fighter,
 * launches, challenges an opponent and waits for the bell before it reads or sets the hit points
 * of Hero and Rival. Slow motion marks the knockout, so a check of the fall has to start there,
 * before the result is awaited.
 */
#include "characters/BuffController.h"
#include "characters/model/PrefabsController.h"
#include "characters/model/RagdollScripts.h"
#include "content/art/people/Figure.h"
#include "core/ui/UiController.h"
#include "engine/physics/RigidBody.h"
#include "meta/result/UITrySkin.h"
#include "modes/match/UiPvp.h"
#include "modes/result/UiGymWin.h"
#include "support/FightTest.h"

using namespace Engine;
using testing::Contains, testing::IsSupersetOf;

namespace {

class BoxingTest : public FightTest {
protected:
    static UiController& Ui() { return *GameManager::Instance()->uiController; }
    /// The one knocked out falls within the ropes, whichever way the blow sends him: every joint of him, from his
    /// head to the tips of his toes, stays clear of the posts and the ropes, and nothing of him rests on them.
    void ExpectFallWithinTheRopes(const HumanState& loser) {
        // In the ring's own axes a joint may come up to 3.9 - 0.3 = 3.6 from the middle along x
        // and along z, so the allowed area is a square: 3.5 and -3.5 together pass, 3.6 on either
        // axis fails. Height is not looked at.
        constexpr float Ropes = 3.9f, Clearance = 0.3f;
        const ObjectRef ring = GameManager::Instance()->objBoxing;
        const People::Figure& figure = *loser.prefabsController->Get<People::Figure>();
        // The pose at the moment of the call is checked too, before the first step. A failed
        // assertion leaves this helper but not the test that called it.
        for (int step = 0; step < 300; ++step, game->Step())
            for (const ObjectRef& bone : figure.animator->Bones()) {
                const Vec3 at = ring->ToLocal(bone->Position());
                ASSERT_LT(std::max(std::abs(at.x), std::abs(at.z)), Ropes - Clearance) << bone->name << " at " << step;
            }
    }
};

TEST_F(BoxingTest, TheFirstBoutHasAFreeComboAndItsWinCanBeTripled) {
    WriteFighter(3, {{"TutorialId6", 0}, {"TutorialId5", 0}});
    LaunchToHub();
    game->Walk("NpcBoxing");
    EXPECT_THAT(game->TextOf("txtSearching"), testing::StartsWith("SEARCHING"));
    EXPECT_NEAR(game->Await("btnBattle"), 4, 1.1f);
    EXPECT_TRUE(game->IsShown("UiSearchOpponent/objTutHand"));
    ExpectHandClearOfWords("UiSearchOpponent/objTutHand", "UiSearchOpponent");
    game->Tap("btnBattle");
    game->Await("UITrySkin");
    game->Wait(0.5f);
    EXPECT_FALSE(game->CanTap("btnSetting"));
    AwaitBell();

    EXPECT_TRUE(game->IsShown("UiBooster/objTutHandBoxing"));
    ExpectHandClearOfWords("UiBooster/objTutHandBoxing", "UiBooster");
    EXPECT_FALSE(game->IsShown("objAdsBoxing") || game->IsShown("btnAtkDown") || game->IsShown("btnHealtBoxing"));
    game->Tap("btnComboBoxing");
    EXPECT_FALSE(game->IsShown("AdPlaceholder") || game->IsShown("btnGym"));
    game->Await("btnGym", 4);
    // The free combo is five blows of 21, so exactly 105 points are gone.
    EXPECT_EQ(Rival()._hp, Rival()._hpMax - 5 * 21);
    EXPECT_EQ(game->TextOf("txtHeartOpponent"), std::to_string(Rival()._hp));

    BoxUntil(IsSlowMotion);
    ExpectFallWithinTheRopes(Rival());
    AwaitResult("UiGymWin");
    EXPECT_TRUE(Ui().UiGymWin->objHuman->GetInChildren<PrefabsController>()->boxLeft->IsActive());
    // Read before the video is watched, since the gems are compared with three times this number:
    // 153 gives 459, 154 gives 462.
    const int reward = std::stoi(game->TextOf("txtReward"));
    EXPECT_THAT(reward, testing::AnyOf(153, 154));
    Watch("btnVideoReward");
    ExpectWorkingHub();
    EXPECT_EQ(Gems(), 3 * reward);

    game->Walk("NpcBoxing");
    game->Wait(6);
    EXPECT_THAT(game->TextOf("txtCooldown"), testing::MatchesRegex("00:[34][0-9]"));
    EXPECT_FALSE(game->IsShown("btnBattle") || game->IsShown("txtSearching"));
    // The text stood between 00:30 and 00:49, so 50 seconds are enough for it to run out. The
    // search then starts without another tap.
    game->AwaitGone("btnCooldown", 50);
    EXPECT_TRUE(game->IsShown("txtSearching"));
    game->Await("btnBattle", 6);
    game->Tap("UiSearchOpponent/btnClose");

    Challenge("NpcSlap");
    AwaitBell();
    while (Rival()._hp > 0) {
        Slap(4);
        game->Wait(1.2f);
    }
    AwaitResult("UiGymWin");
    EXPECT_FALSE(Ui().UiGymWin->objHuman->GetInChildren<PrefabsController>()->boxLeft->IsActive());
}

TEST_F(BoxingTest, EachBoosterIsBoughtOnceAndALostBoutStartsACooldownThatAVideoSkips) {
    WriteFighter(5, {{"LevelUpgradeGym_Barbell", 30}});
    LaunchToHub();
    Challenge("NpcBoxing");
    AwaitBell();
    game->AwaitThat([] { return Hero()._hp < Hero()._hpMax - 9; });
    Watch("btnHealtBoxing");
    // He was at least 10 points down before the video, so the heal has to win back 7 or more even
    // if a blow lands meanwhile.
    EXPECT_GE(Hero()._hp, Hero()._hpMax - 3);
    Watch("btnComboBoxing");
    EXPECT_FALSE(game->IsShown("btnAtkDown"));
    game->Await("btnAtkDown", 4);
    EXPECT_FALSE(game->IsShown("btnComboBoxing") || game->IsShown("btnHealtBoxing"));
    game->Wait(0.1f);
    Watch("btnAtkDown");
    EXPECT_TRUE(Hero().BuffController->IsX2Dame && Hero().BuffController->IsShieldSlap);
    EXPECT_THAT(EventNames("analytics"),
                IsSupersetOf({"ads_buff_boxing_heal", "ads_buff_boxing_combo", "ads_buff_boxing_health"}));

    AwaitResult("UiGymLose", 400);
    EXPECT_TRUE(PlayerDataManager::IsTutorialGame(7));
    game->Tap("btnGotoGym");
    game->AwaitGone("AdPlaceholder");
    ExpectWorkingHub();
    // The bout was lost at another opponent, so the cooldown found here is shared between them.
    game->Walk("NpcSumo");
    game->Wait(0.5f);
    Watch("btnCooldown");
    game->Await("btnBattle", 6);
}

TEST_F(BoxingTest, ATriedSkinDoublesHimForOneMatch) {
    WriteFighter(3, {{"TrySkin_LastSkinIndex", 7}});
    LaunchToHub();
    Challenge("NpcBoxing");
    Watch("UITrySkin/btnConfirm");
    AwaitBell();
    EXPECT_EQ(game->TextOf("txtHeartYou"), "448");
    BoxUntil([] { return Rival()._hp < Rival()._hpMax; });
    // Boxing stops at the first loss of points, so this is the worth of a single blow.
    EXPECT_EQ(Rival()._hp, Rival()._hpMax - 16);
    BoxUntil(IsSlowMotion);
    ExpectFallWithinTheRopes(Rival());
    AwaitResult("UiGymWin");
    EXPECT_EQ(Ui().UiGymWin->objHuman->GetInChildren<People::Figure>()->body->build, People::Stage(19).build);
    game->Tap("btnGotoGym");
    ExpectWorkingHub();
    // Half of the 448 shown in the match: the doubling ends with it.
    EXPECT_EQ(Hero()._hpMax, 224);
    EXPECT_FALSE(Ui().UiTrySkin->isTrySkin);
}

TEST_F(BoxingTest, AfterThreeRefusalsTheSkinIsOfferedEveryOtherTime) {
    WriteFighter(3);
    LaunchToHub();
    std::string offers;
    for (int match = 0; match < 7; ++match) {
        Challenge("NpcBoxing");
        offers += game->IsShown("UITrySkin") ? 'y' : 'n';
        AwaitBell();
        game->Tap("btnSetting");
        game->Wait(0.5f);
        game->Tap("UISetting/btnHome");
        game->AwaitScene(SceneIndex::MainHub);
        game->Wait(0.5f);
    }
    // The first three offers come in a row and are not taken up; from the fourth match on, one is
    // left out and the next one made.
    EXPECT_EQ(offers, "yyynyny");
}

TEST_F(BoxingTest, ARivalLeftAtExactlyZeroFallsToTheFinishingMove) {
    WriteFighter(3);
    LaunchToHub();
    Challenge("NpcBoxing");
    AwaitBell();
    BoxUntil([] { return Rival()._hp == 0; });
    // Reaching zero is not yet the knockout. Time still runs at its normal speed 1.2 seconds
    // later, and one more punch has to bring the finishing move.
    game->Wait(1.2f);
    ASSERT_FALSE(IsSlowMotion());
    game->Tap("btnGym");
    EXPECT_FALSE(game->IsShown("UiBooster"));
    game->AwaitThat(IsSlowMotion, 1.5f);
    AwaitResult("UiGymWin");
}

TEST_F(BoxingTest, APlayerLeftAtExactlyZeroIsFinishedOff) {
    WriteFighter(3);
    LaunchToHub();
    Challenge("NpcBoxing");
    AwaitBell();
    game->Wait(1);
    Hero()._hp = 0;
    // The test taps nothing here: the rival has to finish him by himself.
    game->AwaitThat(IsSlowMotion, 3);
    ExpectFallWithinTheRopes(Hero());
    AwaitResult("UiGymLose");
}

// The blow that knocks a man down was set for a small pair and for a giant beating a small man; a middle-sized man
// and a giant beaten by another giant must land inside the ropes too, whichever of the two falls.
TEST_F(BoxingTest, EverySizeOfManFallsWithinTheRopes) {
    const std::pair<int, bool> cases[]{{11, false}, {11, true}, {20, true}};
    for (auto [level, heroFalls] : cases) {
        SCOPED_TRACE(testing::Message() << "level " << level
                                        << (heroFalls ? ", the player falls" : ", the rival falls"));
        WriteFighter(level);
        LaunchToHub();
        Challenge("NpcBoxing");
        AwaitBell();
        game->Wait(1);
        if (heroFalls) {
            Hero()._hp = 0;
            game->AwaitThat(IsSlowMotion, 3);
        } else {
            // With one point left, the next blow that lands brings him down. The player above is
            // set to 0 instead, where the rival finishes him off.
            Rival()._hp = 1;
            BoxUntil(IsSlowMotion);
        }
        ExpectFallWithinTheRopes(heroFalls ? Hero() : Rival());
        Quit();
    }
}

TEST(FightHudTest, HitPointsAboveAThousandAreGrouped) {
    // Fractions are cut off, not rounded, so 999.9 reads 999. Grouping with dots starts above
    // 1000: 1000 itself stays whole, and 1001 becomes 1.001.
    const std::pair<float, const char*> cases[] = {
        {999.9f, "999"}, {1000, "1000"}, {1001, "1.001"}, {1234567, "1.234.567"}};
    for (auto [heart, text] : cases) EXPECT_EQ(UiPvp::HeartText(heart), text);
}

}  // namespace
