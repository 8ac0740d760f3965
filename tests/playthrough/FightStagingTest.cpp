/*
 * Stages slap and boxing matches from the hub to check two things: that going home at any of five
 * moments leaves a hub that works, and that a blow's damage lands while the hand is near the other
 * fighter. Both suites run one test body over a table of parameters, and both write the save
 * before the launch that reads it.
 */
#include "core/flow/LevelManager.h"
#include "modes/slap/DataLevelSetup.h"
#include "support/FightTest.h"

using namespace Engine;

namespace {

// The order matters: the test compares moments with >=, so each later moment first passes through
// the earlier stages. WinScreen, for example, rings the bell, forces the slow motion, awaits the
// win and then its screen.
enum Moment { Countdown, MidBlow, SlowMotion, AfterResult, WinScreen };

class FightHomeTest : public FightTest, public testing::WithParamInterface<std::tuple<std::string, Moment>> {};

TEST_P(FightHomeTest, HomeLeavesNothingOfTheMatch) {
    const auto [host, moment] = GetParam();
    WriteFighter(14);
    LaunchToHub();
    Challenge(host);
    if (moment >= MidBlow) {
        AwaitBell();
        game->Tap("btnGym");
    }
    if (moment >= SlowMotion) {
        // With one point left, the next blow that lands decides the match and brings the slow
        // motion within two seconds.
        Rival()._hp = 1;
        game->AwaitThat(IsSlowMotion, 2);
    }
    if (moment >= AfterResult) game->AwaitThat([] { return LevelManager::Instance()->Result == LevelResult::Win; });
    if (moment >= WinScreen) AwaitResult("UiGymWin");
    game->Tap("btnSetting");
    game->Wait(0.5f);
    game->Tap("UISetting/btnHome");
    ExpectWorkingHub();
    EXPECT_FALSE(GameManager::Instance()->isCooldownBoxing);
    // The win pays its gems with the result screen; leaving before it, even after the match is
    // won, pays nothing.
    EXPECT_EQ(Gems() > 0, moment == WinScreen);
    StartTraining("GymDumbbell");
    EXPECT_EQ(game->TextOf("txtTapTap"), "TAP TO GROW");
}

INSTANTIATE_TEST_SUITE_P(At, FightHomeTest,
                         testing::Combine(testing::Values("NpcSlap", "NpcBoxing"),
                                          testing::Values(Countdown, MidBlow, SlowMotion, AfterResult, WinScreen)));

struct Pairing {
    const char* host;
    int level;
    int ladderWins;
    bool triesSkin;
};

// GoogleTest finds this function by its argument's type and prints parameters with it. The lent
// skin's pairing reads NpcBoxing_level3_rung0_lent.
void PrintTo(const Pairing& pairing, std::ostream* out) {
    *out << pairing.host << "_level" << pairing.level << "_rung" << pairing.ladderWins
         << (pairing.triesSkin ? "_lent" : "");
}

class FightContactTest : public FightTest, public testing::WithParamInterface<Pairing> {};

TEST_P(FightContactTest, TheHandIsOnTheOtherManWhenTheDamageLands) {
    const Pairing pairing = GetParam();
    WriteFighter(pairing.level, {{"TrySkin_LastSkinIndex", 3}, {"IdBadge", "20"}});
    LaunchToHub();
    for (int win = 0; win < pairing.ladderWins; ++win) GameManager::Instance()->dataLevelSetup->Win();
    Challenge(pairing.host);
    if (pairing.triesSkin) Watch("UITrySkin/btnConfirm");
    AwaitBell();
    constexpr int Plenty = 1'000'000;
    std::array<int, 2> blows{};
    const std::array<HumanState*, 2> fighters{&Hero(), &Rival()};
    for (int step = 0; step < 40 * 60; ++step) {
        // Refilled before every step, so that neither fighter can fall and a value below Plenty
        // after the step means a blow landed in that very step.
        for (HumanState* fighter : fighters) fighter->_hp = fighter->_hpMax = Plenty;
        if (step % 50 == 0) Hero().OnClick();
        game->Step();
        for (int i = 0; i < 2; ++i) {
            // The loss shows on the target, so fighter i's blow is read from the other one, 1 - i.
            if (fighters[1 - i]->_hp == Plenty) continue;
            ++blows[i];
            EXPECT_LT(Gap(*fighters[i]), 1.3f) << "fighter " << i << " at step " << step;
        }
    }
    // Without a least number of blows on both sides, a match in which nobody hits would pass the
    // distance check unnoticed.
    EXPECT_GE(std::min(blows[0], blows[1]), 3);
}

INSTANTIATE_TEST_SUITE_P(Sizes, FightContactTest,
                         testing::Values(Pairing{"NpcSlap", 1, 0, false}, Pairing{"NpcSlap", 1, 31, false},
                                         Pairing{"NpcSlap", 20, 0, false}, Pairing{"NpcSlap", 20, 31, false},
                                         Pairing{"NpcBoxing", 3, 0, false}, Pairing{"NpcBoxing", 3, 0, true},
                                         Pairing{"NpcBoxing", 20, 0, false}));

}  // namespace
