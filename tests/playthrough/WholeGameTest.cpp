// The whole game from a fresh save, by finger, with restarts on the way.

#include "support/BalloonTest.h"

#include <map>

using namespace Engine;

namespace {

class WholeGame : public BalloonTest {
protected:
    /// His level counted from 1, as the hub shows it.
    static int Level() { return Hero()._level + 1; }
    double Now() const { return game->GetState().time; }

    /// The gym's lessons, from the first step to the slap host's badge.
    void LearnTheGym() {
        EXPECT_TRUE(game->IsShown("objTutMove"));
        game->Drag({300, 500}, {300, 440}, 0.2f);
        StartTraining("GymDumbbell");
        EXPECT_TRUE(game->IsShown("objTutTapToGrow"));
        game->Tap("btnGym", 10, 0.2f);
        game->Await("objTutUpgrade", 3);
        game->Wait(0.5f);
        game->Tap("btnUpgrade");
        game->Tap("btnAutoClick");
        game->Await("objTutBack", 6);
        LeaveMachine();
        EXPECT_TRUE(game->IsShown("mBattle"));
        game->Walk("NpcSlap");
        EXPECT_EQ(game->TextOf("UiBadge/txtCaption"), "BRONZE LEAGUE");
        game->Tap("btnGetBadge");
        game->Wait(0.6f);
    }

    /// Slaps in the strongest band until the rival falls, and takes the win to the hub.
    void WinSlap() {
        AwaitBell();
        while (Rival()._hp > 0) {
            Slap(4);
            game->Wait(1.2f);
        }
        AwaitResult("UiGymWin");
        if (game->IsShown("PopupRateGame")) game->Tap("PopupRateGame/btnNoThanks");
        game->Tap("btnGotoGym");
        ExpectWorkingHub();
    }

    /// Trains round the three machines at five taps a second, buying each machine's next level as soon as it can be
    /// paid for, until he reaches this level.
    void TrainTo(int level) {
        static const char* const machines[] = {"GymDumbbell", "GymBarbell", "GymTreadmill"};
        while (Level() < level) {
            SitOutAdBreak();
            StartTraining(machines[nextMachine]);
            nextMachine = (nextMachine + 1) % std::size(machines);
            bool bought = false;
            while (Level() < level && !bought) {
                for (int tap = 0; tap < 5; ++tap) {
                    if (game->CanTap("btnGym")) game->Tap("btnGym");
                    game->Wait(0.2f - 0.016f);
                }
                NoteLevel();
                SitOutInterruptions();
                if (game->CanTap("btnUpgrade")) {
                    game->Tap("btnUpgrade");
                    bought = true;
                }
            }
            SitOutInterruptions();
            LeaveMachine();
        }
    }
    /// What the hub puts in the way of a player at a machine.
    void SitOutInterruptions() {
        if (game->IsShown("InterIngame/panel") || game->IsShown("AdPlaceholder")) SitOutAdBreak();
        if (game->IsShown("UiPopupNotifyUnlock")) {
            game->Wait(0.6f);
            game->Tap("UiPopupNotifyUnlock/btnClose");
            game->Wait(0.3f);
        }
    }
    void NoteLevel() {
        if (!reachedAt.contains(Level())) reachedAt[Level()] = Now();
    }

    std::size_t nextMachine = 0;
    std::map<int, double> reachedAt;
};

TEST_F(WholeGame, FromAFreshSaveToEveryPlaceAndMode) {
    LaunchToHub();
    LearnTheGym();
    game->Tap("btnBattle");
    game->Await("UiStart");
    WinSlap();
    TrainTo(8);
    for (auto [level, time] : reachedAt) std::printf("level %d at %.0f s\n", level, time);
}

}  // namespace
