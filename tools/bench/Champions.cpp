/*
 * Times two champion fights that share one script and differ in the host walked up to; the way in
 * ends with the first tap on the speed bar.
 */
#include "Bench.h"

namespace Bench {

namespace {

Save Champion() { return {{"IDMapGame", 1}, {"NoAds", 1}, {"showRate", 1}}; }

void Enter(Drive::Driver& game, const char* host) {
    game.Walk(host);
    game.Await("btnFight");
    game.Wait(0.5f);
    game.Tap("btnFight");
    game.Await("UiChooseRole");
    game.Wait(0.6f);
    game.Tap("btnNoThanks");
    game.Wait(0.5f);
    game.Tap("UiBarSpeed/imgCanvas");
}

/// Trains until the power phase, charges, and watches the blow.
void Finish(Drive::Driver& game) {
    while (!game.IsShown("objPower")) {
        // The button can't be tapped at every moment, so it is asked first. The wait runs either
        // way, which lets the game move on to the power phase.
        if (game.CanTap("btnGym")) game.Tap("btnGym");
        game.Wait(0.15f);
    }
    while (game.IsShown("objPower")) {
        game.Tap("UiBarSpeed/imgCanvas");
        game.Wait(0.2f);
    }
    game.Await("UiGymWin", 20);
}

const Scenario punching(
    "punching champion", Veteran(9, Champion()), [](Drive::Driver& game) { Enter(game, "NpcBoxingGame"); }, Finish);
const Scenario kick(
    "kick champion", Veteran(9, Champion()), [](Drive::Driver& game) { Enter(game, "NpcPunchingRagdoll"); }, Finish);

}  // namespace

}  // namespace Bench
