/*
 * Follows training in the gym from the first lift to the last level: taps that speed the lifting,
 * upgrades and weights bought on three machines, hosts that open with the player's level, and the
 * life around an idle player. Progress is read from Hero, the labels and the stored keys, and
 * repeated launches show that it lasts. The internal level counts from 0, so the label shows one
 * more than _level.
 */
#include "characters/AiState.h"
#include "characters/BrawnexManager.h"
#include "characters/model/PrefabsController.h"
#include "engine/animation/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "support/HubTest.h"

#include <set>

using namespace Engine;

namespace {

using GymTrainingTest = HubTest;

TEST_F(GymTrainingTest, TapsSpeedTheLiftAndTheFirstLevelComesWithinHalfAMinute) {
    LaunchToHub();
    StartTraining("GymDumbbell");
    game->Wait(5);
    const auto unaided = Coins();
    EXPECT_GT(unaided, 0);
    EXPECT_FLOAT_EQ(Hero().animator->GetFloat("SpeedGym"), 0.3f);
    // The tapping lasts about as long as the five idle seconds above, so the two earnings can be
    // compared directly.
    game->Tap("btnGym", 25, 0.2f);
    EXPECT_GT(Coins() - unaided, 4 * unaided);
    EXPECT_EQ(Coins(), 3 * Hero()._exp) << "every repetition pays both";

    // Kept to show that the level-up replaces the body: the reference turns false once the old one
    // is gone. The weights and the lifting must then have passed to the new body.
    const auto firstBody = Hero().prefabsController;
    for (int tap = 0; tap < 125 && Hero()._level == 0; ++tap) game->Tap("btnGym"), game->Wait(0.1f);
    EXPECT_EQ(game->TextOf("txtLv"), "2");
    EXPECT_FALSE(firstBody);
    EXPECT_TRUE(Hero().itemWeightLeft && Hero().itemWeightRight);
    EXPECT_TRUE(game->Find("fxPhaos")->Get<ParticleSystem>()->IsPlaying());
    const auto atLevelUp = Coins();
    game->Tap("btnGym", 10, 0.2f);
    EXPECT_GT(Coins(), atLevelUp) << "the new body goes on lifting";
}

TEST_F(GymTrainingTest, EachMachineSellsLevelsAndWeightsThatAreSavedWithTheirPrice) {
    WriteVeteran(1, {{"GOLD", "1000"}, {"GEM", std::int64_t(160)}});
    LaunchToHub();
    for (std::string machine : {"Dumbbell", "Barbell", "Treadmill"}) {
        SCOPED_TRACE(machine);
        StartTraining("Gym" + machine);
        game->Wait(0.5f);
        const auto before = Coins();
        const float slowLift = Hero()._speedGym;
        game->Tap("btnUpgrade");
        game->Tap("btnBuyItem");
        EXPECT_LT(Coins(), before);
        EXPECT_GT(Hero()._speedGym, slowLift);
        // The stored value is compared together with its type, so the expected number has to be a
        // 64-bit integer.
        EXPECT_EQ(game->Get("LevelUpgradeGym_" + machine), PrefValue(std::int64_t(1)));
        EXPECT_EQ(game->Get("IdItemGymGym_" + machine), PrefValue(std::int64_t(1)));

        const int exp = Hero()._exp;
        game->Tap("btnGym", 10, 0.2f);
        EXPECT_GT(Hero()._exp, exp);
        LeaveMachine();
    }
    // Noted before the second launch, which must bring back the same hearts and experience from
    // the save.
    const int hearts = Hero()._hpMax, exp = Hero()._exp;
    EXPECT_GT(hearts, 224);

    LaunchToHub();
    EXPECT_EQ(Hero()._hpMax, hearts);
    StartTraining("GymTreadmill");
    EXPECT_EQ(Hero()._exp, exp) << "walking is no exercise";
    EXPECT_EQ(Hero().prefabsController->listShoesCurrent.size(), 2);
    game->Wait(0.5f);
    game->Tap("btnBuyItem");
    EXPECT_EQ(Gems(), 10) << "too few gems buy nothing";
    // The ten gems left are too few for the next item. The video gives it all the same, taking the
    // index from 1 to 2 and leaving the gems alone.
    Watch("btnBuyItemVideo");
    EXPECT_EQ(Hero()._indexItemTreadmill, 2);
    EXPECT_EQ(Gems(), 10);
}

TEST_F(GymTrainingTest, AVideoStandsInForCoinsUntilNothingIsLeftToBuy) {
    // One upgrade is left, as 98 is shown as level 99 and the label ends at 100. The weights are
    // already at their last item, so nothing is offered for them from the start.
    WriteVeteran(1, {{"LevelUpgradeGym_Dumbbell", std::int64_t(98)}, {"IdItemGymGym_Dumbbell", std::int64_t(7)}});
    LaunchToHub();
    StartTraining("GymDumbbell");
    game->Wait(0.5f);
    EXPECT_FALSE(game->IsShown("btnUpgrade") || game->IsShown("objBuyItem"));
    Watch("btnUpgradeVideo");
    EXPECT_EQ(game->TextOf("txtLevelUpgrade"), "LEVEL 100");
    EXPECT_TRUE(game->IsShown("objMaxLevel"));

    // Once the highest level is reached, a tap on the button's background must neither start a
    // video nor raise the level.
    game->Tap("btnUpgradeBg");
    game->Wait(0.5f);
    EXPECT_FALSE(game->IsShown("AdPlaceholder"));
    EXPECT_EQ(Hero()._levelDumbbell, 99);
}

TEST_F(GymTrainingTest, GrowthStopsAtTheLastStageAndStaysStopped) {
    // Starts one point short of the bar's end at the last level. Two launches add experience by
    // video and the third merely looks, so a level gained wrongly and stored would show there.
    WriteVeteran(20, {{"DataInfo", Record(20, 99, 100)}});
    for (int run = 0; run < 3; ++run) {
        LaunchToHub();
        if (run < 2) {
            StartTraining("GymDumbbell");
            Watch("btnAddExp");
        }
        EXPECT_EQ(game->TextOf("txtExp"), "MAX LEVEL");
        EXPECT_EQ(game->TextOf("txtLv"), "20");
        EXPECT_EQ(Hero()._level, 19);
    }
}

TEST_F(GymTrainingTest, ALockedHostNamesHisLevelUntilThePlayerReachesIt) {
    WriteVeteran(2, {{"DataInfo", Record(2, 12345, 12400)}});
    LaunchToHub();
    EXPECT_EQ(game->TextOf("txtExp"), "12.345 / 12.400");
    EXPECT_EQ(game->TextOf("NpcSlap/txtStatus"), "Slap Battle");
    EXPECT_EQ(game->TextOf("NpcBoxing/txtStatus"), "Unlock Lvl. 3");
    EXPECT_FALSE(game->CanTap("btnSelectMap"));
    // Walking up to a host who is still locked must not start his game.
    game->Walk("Runing");
    game->Wait(0.5f);
    EXPECT_EQ(game->GetState().scene, SceneIndex::MainHub);

    StartTraining("GymDumbbell");
    // The video's 250 points take 12345 past the 12400 needed, so level 3 is reached. That opens
    // the boxing, while the next host goes on naming level 4.
    Watch("btnAddExp");
    EXPECT_EQ(game->TextOf("NpcBoxing/txtStatus"), "Boxing Battle");
    EXPECT_EQ(game->TextOf("Runing/txtStatus"), "Unlock Lvl. 4");
}

TEST_F(GymTrainingTest, TheIslandHasAGymAndTheChampions) {
    WriteVeteran(7, {{"IDMapGame", std::int64_t(1)}});
    LaunchToHub();
    EXPECT_EQ(game->TextOf("NpcBoxingGame/txtStatus"), "Punching Champion");
    EXPECT_EQ(game->TextOf("NpcPunchingRagdoll/txtStatus"), "Unlock Lvl. 8");
    StartTraining("GymBarbell");
    game->Tap("btnGym", 10, 0.2f);
    EXPECT_GT(Coins(), 0);
    LeaveMachine();
    EXPECT_TRUE(game->CanTap("btnSelectMap"));
}

TEST_F(GymTrainingTest, AnIdlePlayerIsShownTheGymWhileTheExtrasSparAmongThemselves) {
    WriteVeteran(1);
    LaunchToHub();
    auto isGuided = [&] {
        return game->IsShown("mMapGuides0") || game->IsShown("mMapGuides1") || game->IsShown("mMapGuides2");
    };
    const Vec3 walkerWas = game->Find("Walker")->Position();
    EXPECT_FALSE(isGuided());
    std::set<std::string> moves;
    const auto sparring = testing::IsSupersetOf({"Combo", "Hit", "Down", "StandUp", "MegaSlap", "MegaHit"});
    // A hundred seconds at least, for the guides; the slappers' rolls may take longer to come to every move.
    for (int i = 0; i < 1000 || (i < 3000 && !testing::Matches(sparring)(moves)); ++i) {
        game->Wait(0.1f);
        for (auto fighter : {Hero().brawnex->aiBoxing, Hero().brawnex->aiBoxing1, Hero().brawnex->aiSlap})
            moves.insert(fighter->animator->State().name);
    }
    EXPECT_THAT(moves, sparring);
    EXPECT_TRUE(isGuided());
    EXPECT_NE(game->Find("Walker")->Position(), walkerWas);
    EXPECT_FALSE(game->IsShown("UiBooster") || game->IsShown("btnGym"));
    // The extras fight close by, but their blows must cost the player no hearts.
    EXPECT_EQ(Hero()._hp, 224);
    StartTraining("GymDumbbell");
    EXPECT_FALSE(isGuided());
}

}  // namespace
