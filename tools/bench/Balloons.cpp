/*
 * Measures the balloon game at three stages, where each way in builds on the one before: lobby,
 * pumping, then the race.
 */
#include "Bench.h"

namespace Bench {

namespace {

void Mash(Drive::Driver& game, int taps) {
    for (int tap = 0; tap < taps; ++tap) {
        // A tap takes 0.1 + 0.25 seconds, so 28 of them make 9.8 seconds of play.
        game.Press({640, 300}, 0.1f);
        game.Wait(0.25f);
    }
}

void EnterLobby(Drive::Driver& game) {
    game.Walk("Balloon");
    game.Await("uiPeoples3");
}

void StartPumping(Drive::Driver& game) {
    EnterLobby(game);
    game.Await("btnNoTks");
    game.Tap("btnNoTks");
}

void StartRacing(Drive::Driver& game) {
    StartPumping(game);
    Mash(game, 50);
    game.Await("btnFight");
    game.Tap("btnFight");
}

// Must stand above the scenarios, as constants in a file are initialized in order and these copy
// it.
const Save Balloonist = Veteran(6, {{"IdTutLifting12", 1}, {"LevelUpgradeGym_Dumbbell", 20}});

const Scenario lobby("balloon matchmaking", Balloonist, EnterLobby, [](Drive::Driver& game) { game.Wait(5); });
const Scenario pump("pump battle", Balloonist, StartPumping, [](Drive::Driver& game) { Mash(game, 28); });
const Scenario race("balloon race", Balloonist, StartRacing, [](Drive::Driver& game) { Mash(game, 28); });

}  // namespace

}  // namespace Bench
